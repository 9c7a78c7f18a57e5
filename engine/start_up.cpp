/*
 * Dispatches the start entry, loads the save over that state if load_on is set, applies the
 * language to the result, and lastly makes up for the time away.
 */
#include "engine/start_up.h"

#include <algorithm>

#include "engine/cycles.h"
#include "engine/dispatch.h"
#include "engine/loading.h"
#include "engine/tick.h"

namespace periapsis {
namespace {

constexpr int start_mute_frames = 20;

void catch_up(Starter& starter) {
    const Instant away = starter.globals.machine.clock.now() - starter.time0;
    // A clock that was set back gives a negative absence, which counts as none.
    starter.synh = std::chrono::floor<std::chrono::seconds>(std::max(away, Instant{})).count();

    const double regained =
        static_cast<double>(starter.synh) * frames_per_second * starter.warp_plus;
    starter.warp_resurs = std::min(starter.warp_resurs + regained, starter.warp_maximum);

    const Timer& station = starter.tabtimer[timer::station];
    if (!station.active) return;
    // An absence that outlasts the station's timer begins a new cycle at once; with 100 seconds
    // left, 99 are replayed one by one and 100 are not.
    if (starter.synh >= station.seconds) return newciclescr(starter);
    // An offered answer ends this early, by taking the remaining seconds away.
    while (starter.synh > 0) {
        --starter.synh;
        stepscr(starter);
    }
}

}  // namespace

void start_up(Starter& starter) {
    Globals& globals = starter.globals;
    nextscr(starter, Cause::select, entry::start);
    // Set before the load, so that a game without a save has no absence to make up for.
    starter.time0 = globals.machine.clock.now();
    if (starter.load_on) loadscr(starter);

    copy_language(starter, globals.lang);
    name_persons(starter.tabmark, globals.lang);
    markscr(starter.tabmark, globals.lang);

    Audio& audio = globals.machine.audio;
    if (starter.music_on && audio.music_state() == MusicState::paused) audio.resume_music();

    catch_up(starter);

    starter.start_mute = start_mute_frames;
    starter.screen.set_up();
    starter.partfix = Drift::sweep;
    starter.tabmark[starter.markakt].unread = false;
}

}  // namespace periapsis
