/*
 * Takes one second off each counting timer, dispatches the entry of a timer that runs out, and
 * then checks whether the cycle has anything left to wait for. The countdown comes first, so the
 * checks see whatever the dispatched entries have changed. The cycle offer needs all of its
 * conditions at once, and one busy partner or near deadline holds it back.
 */
#include "engine/tick.h"

#include "engine/cycles.h"
#include "engine/dispatch.h"

namespace periapsis {
namespace {

/// An event this close is worth waiting for.
constexpr int imminent_seconds = 420;

void count_down(Starter& starter, int row) {
    Timer& timer = starter.tabtimer[row];
    if (!timer.is_counting()) return;
    timer.clock = clock_text(--timer.seconds);
    // A timer at 1 drops to 0 and fires within the same call, its clock already at "0:00:00".
    if (timer.seconds > 0) return;

    // This row starts a new cycle instead of dispatching an entry, so it must leave before the
    // lines below.
    if (row == timer::station) return newciclescr(starter);
    // Switched off before the dispatch, so that an entry which starts this same row again is not
    // undone afterwards.
    timer.active = false;
    nextscr(starter, Cause::timer, timer.entry);
}

bool everybody_is_idle(const Starter& starter) {
    for (int who = 0; who < persons; ++who) {
        if (starter.tabakt[who].has_answers() || !starter.tabanima[who].finished ||
            starter.tabtimer[who].active) {
            return false;
        }
    }
    return true;
}

bool something_is_imminent(const Starter& starter) {
    for (int row = timer::station; row < timermax; ++row) {
        const Timer& timer = starter.tabtimer[row];
        // Rita may try the locked door for ever.
        if (row != timer::locked_door && timer.active && timer.seconds < imminent_seconds) {
            // The limit itself is outside: 419 seconds left hold the offer back, 420 do not.
            return true;
        }
    }
    return false;
}

bool may_still_break_in(const Starter& starter) {
    const bool all_won = starter.curkript == maxkript || starter.mapvar.at("kripts") == maxkript;
    return starter.t_kript_on && !all_won && starter.mapvar.at("attempts") > 0;
}

}  // namespace

void stepscr(Starter& starter) {
    for (int row = 0; row < timermax; ++row) count_down(starter, row);

    if (starter.t_timer_on && everybody_is_idle(starter) && !something_is_imminent(starter) &&
        !may_still_break_in(starter)) {
        nextscr(starter, Cause::timer, entry::cycle_offer);
    }
}

}  // namespace periapsis
