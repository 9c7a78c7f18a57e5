// What the rules do thirty times a second. A frame is: countdowns, the player's input, main step.
#pragma once

#include "engine/starter.h"

namespace periapsis {

void step_countdowns(Starter& starter);
void main_step(Starter& starter);

}  // namespace periapsis
