// Messages appear word by word, and a finished one moves the story on unless answers stand by it.
#pragma once

#include <string>

#include "engine/starter.h"

namespace periapsis {

/// One frame of typing for every partner.
void stepanima(Starter& starter);

/// As much of a partner's current message as the player can see, its pauses closed up.
std::string typed_text(const Starter& starter, int who);

}  // namespace periapsis
