/*
 * Advances the game by one frame. main_step runs the music, the accelerator, the fading and the
 * countdowns, then decides whether a game second passes, and moves the typing and the background
 * last. The accelerator is fed before that decision, so in the frame that empties it a second no
 * longer passes for free.
 */
#include "engine/frame.h"

#include <algorithm>
#include <cmath>

#include "engine/sounds.h"
#include "engine/tick.h"
#include "engine/typing.h"

namespace periapsis {
namespace {

void count_down(int& frames) {
    if (frames > 0) --frames;
}

/// One hundredth-exact step within 0 to 1, so that no rounding error ever adds another.
double nudged(double value, int hundredths) {
    // 0.29 * 100 comes out just below 29; rounding restores 29 before the step, and -1 gives 0.28.
    return std::clamp(std::round(value * 100) + hundredths, 0.0, 100.0) / 100;
}

void continue_theme(Starter& starter) {
    Audio& audio = starter.globals.machine.audio;
    if (!starter.music_on || audio.music_state() == MusicState::playing) return;
    // Flipped at the end of a piece, so the two calm themes take turns.
    starter.music_00 = !starter.music_00;
    starter.partfix = Drift::wander;
    audio.play_music(starter.music_00 ? sound::music02 : sound::music01);
}

void feed_accelerator(Starter& starter) {
    if (!starter.warp_on) {
        starter.warp_resurs =
            std::min(starter.warp_resurs + starter.warp_plus, starter.warp_maximum);
        return;
    }
    // While t_delete_on is set, running costs nothing.
    if (!starter.t_delete_on) starter.warp_resurs -= starter.warp_minus;
    if (starter.warp_resurs <= 0) {
        starter.warp_resurs = 0;
        starter.warp_on = false;
    }
}

void fade_the_dead(PersonTable& tabmark) {
    for (Person& person : tabmark) {
        if (person.visibility > 0 && person.visibility < 1) {
            person.visibility = nudged(person.visibility, -1);
        }
    }
}

bool second_is_due(const Starter& starter) {
    // Under the accelerator a frame is worth a second, 30 times the normal pace.
    if (starter.warp_on) return true;
    // tim60 restarts at 1 and grows by one in the 29 frames between, so the 30th is due.
    if (starter.globals.platform == Platform::html5) return starter.tim60 >= frames_per_second;
    // A jump of several seconds still counts as one here.
    return starter.wall_second() != starter.curtime;
}

void pass_a_second(Starter& starter) {
    starter.curtime = starter.wall_second();
    starter.tim60 = 1;
    stepscr(starter);

    double& gravity = starter.mapvar.at("gravitation");
    // A tenth per game second, so a full change takes ten.
    gravity = nudged(gravity, starter.graviset ? 10 : -10);

    const Globals& globals = starter.globals;
    if (globals.platform != Platform::html5 && !globals.vision) starter.screen.check_size();
}

}  // namespace

void step_countdowns(Starter& starter) { count_down(starter.start_mute); }

void main_step(Starter& starter) {
    continue_theme(starter);
    feed_accelerator(starter);
    fade_the_dead(starter.tabmark);
    count_down(starter.t_keys_warm);
    count_down(starter.t_keys_txt_warm);
    count_down(starter.t_timer_warm);
    count_down(starter.t_break_warm);

    if (second_is_due(starter)) {
        pass_a_second(starter);
    } else {
        ++starter.tim60;
    }

    count_down(starter.timloc);
    stepanima(starter);
    if (starter.banim_on) starter.screen.step_background();
}

}  // namespace periapsis
