// The time loop: the story starts over, and only what the player has learned stays.
#pragma once

#include "engine/starter.h"

namespace periapsis {

/// Begins the next cycle, at the return point if the story has earned it.
void newciclescr(Starter& starter);

}  // namespace periapsis
