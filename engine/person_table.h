// The five partners: who is there, and in what state.
#pragma once

#include <array>
#include <string>

#include "engine/beginning.h"
#include "engine/language.h"
#include "engine/roles.h"

namespace periapsis {

struct Person {
    double visibility = 0;  ///< 1 shown, 0 hidden, in between while fading after a death.
    std::string label;      ///< Name, dress and hand item, for when there is no portrait.
    std::string name;
    int dresscod = -1;  ///< What the person wears; -1 for nothing to speak of.
    int handcod = -1;   ///< What the person holds; -1 for nothing.
    int deadcod = -1;   ///< -1 while alive.
    int location = 0;
    bool unread = false;
    bool access = false;        ///< Has been shown, in this cycle or an earlier one.
    std::string portrait_seen;  ///< The portrait that the player last enlarged.

    bool is_alive() const { return deadcod == -1; }
    bool is_shown() const { return visibility == 1; }
    bool was_reached() const { return access || visibility > 0; }
};

using PersonTable = std::array<Person, persons>;

PersonTable fresh_persons(Lang lang);

/// Puts everybody where a cycle finds them: alive, empty-handed and, if ever reached, visible.
void rewind_persons(PersonTable& tabmark, Beginning beginning);

void name_persons(PersonTable& tabmark, Lang lang);

/// Rebuilds the status labels.
void markscr(PersonTable& tabmark, Lang lang);

}  // namespace periapsis
