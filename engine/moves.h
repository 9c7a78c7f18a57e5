// The player's two moves in the story: giving an answer, and breaking into an account.
#pragma once

#include <span>

#include "engine/starter.h"

namespace periapsis {

/// The answers that can be pressed: none while the partner is still typing.
std::span<const Entry> offered_answers(const Starter& starter, int who);
void give_answer(Starter& starter, Entry answer);

bool can_break_in(const Starter& starter, int who);
void break_in(Starter& starter, int who);

}  // namespace periapsis
