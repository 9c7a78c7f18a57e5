// From a fresh state to the first frame: the save, and the time that passed while the game was
// shut.
#pragma once

#include "engine/starter.h"

namespace periapsis {

void start_up(Starter& starter);

}  // namespace periapsis
