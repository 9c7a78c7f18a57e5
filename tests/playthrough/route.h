// Plays a route: a short script of what a player does and what must then be true.
// The commands are listed in tests/routes/README.md.
#pragma once

#include <optional>
#include <ostream>

#include "platform/files.h"
#include "tests/support/headless_game.h"

namespace periapsis {

/// A failure names the line that failed and shows every partner's slots.
std::optional<Failure> play_route(HeadlessGame& game, const TextFile& route,
                                  std::ostream& transcript);

}  // namespace periapsis
