/*
 * Tells which moves are open to the player and carries them out by passing the chosen entry to
 * nextscr as a selection.
 */
#include "engine/moves.h"

#include "engine/dispatch.h"
#include "engine/saving.h"
#include "engine/sounds.h"

namespace periapsis {

std::span<const Entry> offered_answers(const Starter& starter, int who) {
    if (!starter.tabanima[who].finished) return {};
    return starter.tabakt[who].answers();
}

void give_answer(Starter& starter, Entry answer) {
    starter.click(sound::click_player);
    nextscr(starter, Cause::select, answer);
    // Comes after nextscr, so that the save includes what the answer led to.
    savescr(starter);
}

// Both story variables must still be zero.
bool can_break_in(const Starter& starter, int who) {
    const Person& person = starter.tabmark[who];
    return starter.t_kript_on && who != person::arhat && person.is_alive() && person.is_shown() &&
           starter.mapvar.at("breaking_fail") == 0 && starter.mapvar.at(crypto_key(who)) == 0;
}

void break_in(Starter& starter, int who) {
    starter.t_break_warm = highlight_frames;
    nextscr(starter, Cause::select, entry::break_in(who));
}

}  // namespace periapsis
