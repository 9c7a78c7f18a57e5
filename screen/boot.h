// How big the scenes are on each kind of machine.
#pragma once

#include "screen/game.h"

namespace periapsis {

/// The boot: sizes the scenes for the display and goes on to the intro.
void room2(Game& game);

/// The size that a scene begun now would have. An odd pixel of a halved display stays empty.
Size fitting_size(const Game& game);

}  // namespace periapsis
