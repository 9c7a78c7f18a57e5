// Writing a game into the save file, and erasing it from there.
#pragma once

#include "engine/starter.h"

namespace periapsis {

void savescr(Starter& starter);

/// Erases all progress and restarts the main scene with a new game.
void savedeletescr(Starter& starter);

}  // namespace periapsis
