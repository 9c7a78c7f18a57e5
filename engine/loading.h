// Reading a game back from the save file.
#pragma once

#include "engine/starter.h"

namespace periapsis {

/// Overwrites a fresh game with what the save holds. Whatever is absent or unusable keeps its
/// start value.
void loadscr(Starter& starter);

/// Whether the player has been here before, and needs no intro.
bool has_saved_settings(const SaveFile& file);

/// English unless the save says otherwise.
Lang saved_language(SaveFile& file);

}  // namespace periapsis
