/*
 * Starts the story over inside the running Starter. newciclescr chooses between the top and the
 * return point by the variables of the cycle that is ending, so it must read them before rewind
 * replaces them. rewind first resets the state and then dispatches the opening entries through
 * nextscr, which works on the fresh tables. Arhat-3's history is not cleared.
 */
#include "engine/cycles.h"

#include "engine/dispatch.h"
#include "engine/saving.h"

namespace periapsis {
namespace {

void rewind(Starter& starter, Beginning beginning) {
    // Seeded first, because rewind_variables below is handed this generator.
    starter.random = Random(starter.globals.machine.clock.seed());
    starter.newcicle_on = starter.t_timer_on = starter.t_warp_on = true;
    starter.graviset = beginning != Beginning::return_point;
    starter.tabtimer = fresh_timers(beginning);
    rewind_variables(starter.mapvar, beginning, starter.random);
    rewind_persons(starter.tabmark, beginning);
    markscr(starter.tabmark, starter.globals.lang);

    starter.markakt = person::arhat;
    starter.tabanima = fresh_typing;
    starter.anima_on = true;
    for (int who = person::first_astronaut; who < persons; ++who) {
        starter.tabhist[who].clear();
        starter.tabakt[who] = {};
    }
    // A loop of its own: a reconnection may place entries with another person, and clearing that
    // person afterwards would wipe them.
    for (int who = person::first_astronaut; who < persons; ++who) {
        if (starter.tabmark[who].is_shown()) {
            nextscr(starter, Cause::select, entry::reconnection(who));
        }
    }
    if (starter.tabakt[person::arhat].message() != entry::cycle_notice) {
        nextscr(starter, Cause::timer, entry::cycle_begins);
    }

    starter.synh = 0;
    starter.warp_on = false;
}

void newciclescr_1(Starter& starter) {
    // The opening is played only once, so a player who never got through it needs a new game.
    if (!starter.tabmark[person::rita].was_reached()) savedeletescr(starter);
    rewind(starter, Beginning::from_the_top);
}

void newciclescr_2(Starter& starter) { rewind(starter, Beginning::return_point); }

}  // namespace

void newciclescr(Starter& starter) {
    Variables& mapvar = starter.mapvar;
    // Past the return point these two can no longer be learned, and the ending needs both.
    const bool prepared = mapvar.at("mikle_love_alice") + mapvar.at("red_amphibian") >= 2;
    // A reference, so a refusal is written back to the variable. With one of the two learned the
    // sum is 1, and the cycle begins from the top.
    double& return_point = mapvar.at("point_return_2");
    if (return_point == 1 && !prepared) return_point = 0;

    if (return_point == 1) {
        newciclescr_2(starter);
    } else {
        newciclescr_1(starter);
    }
}

}  // namespace periapsis
