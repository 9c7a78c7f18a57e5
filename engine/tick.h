// One second of story time.
#pragma once

#include "engine/starter.h"

namespace periapsis {

/// Counts the timers down, fires those that run out, and offers a new cycle when nothing is left
/// to do in this one.
void stepscr(Starter& starter);

}  // namespace periapsis
