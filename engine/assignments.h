// The one way in which the story changes a game, with all that follows from a change.
#pragma once

#include <string_view>

#include "engine/starter.h"

namespace periapsis {

/// The value is an operand, "+" or "+N" to add, or "-" to take one away. An unknown name does
/// nothing.
void comscr_assign(Starter& starter, std::string_view name, std::string_view value_text);

/// Performs an assignment text from left to right, each piece seeing what the last one changed.
void perform(Starter& starter, std::string_view assignments);

/// Whether a text is one assignment, of a value that exists to a name that does.
bool is_assignment(const Starter& starter, std::string_view text);

}  // namespace periapsis
