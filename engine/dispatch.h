// How the story moves on: an entry's follow-ups go into the conversations, then its assignments
// run.
#pragma once

#include "engine/starter.h"

namespace periapsis {

enum class Cause {
    select,  ///< The entry was pressed or has been typed: its delay, if any, is still to come.
    timer,   ///< A timer ran out: the entry takes effect now.
};

void nextscr(Starter& starter, Cause cause, Entry number);

/// Moves an entry into its person's history, from where on it shows its short text.
void histscr(Starter& starter, Entry number);

/// Makes a message the only thing in a person's slots, and starts typing it.
void show_message(Starter& starter, int who, Entry message);

}  // namespace periapsis
