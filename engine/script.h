// What the story's conditions and text fields come to in the state of a game.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "engine/script_syntax.h"
#include "engine/starter.h"

namespace periapsis {

using Value = std::variant<double, std::string_view>;

/// A number, a family member, a readable flag or a story variable; any other name is its own text.
Value comscr_varvalue(const Starter& starter, std::string_view operand);

bool holds(const Starter& starter, const Relation& condition);

/// The branch that a clause chooses. A text that is no clause stands for itself.
std::string_view comscr(const Starter& starter, std::string_view text);

/// Fills in the fields of a text: "@replay@" for a variable, "@timer5@" for a clock.
std::string dtxts(const Starter& starter, std::string_view text);

}  // namespace periapsis
