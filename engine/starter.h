// The whole state of a game. The rules are free procedures over it: nextscr, stepscr, savescr...
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/conversation.h"
#include "engine/event_table.h"
#include "engine/globals.h"
#include "engine/knowledge.h"
#include "engine/person_table.h"
#include "engine/screen_hooks.h"
#include "engine/timer_table.h"
#include "engine/variables.h"
#include "platform/random.h"

namespace periapsis {

inline constexpr int maxkript = 4;           ///< Crypto keys that there are to win.
inline constexpr int highlight_frames = 20;  ///< How long a header box lights up.

/// How the walkers of the background move.
enum class Drift { wander, fall, sweep };

struct Starter : EventTable {
    /// A game at its start values, with nothing dispatched or loaded yet: see start_up.
    Starter(Globals& kept, ScreenHooks& hooks)
        : EventTable(txtscr(kept.story)), globals(kept), screen(hooks) {}

    Globals& globals;
    ScreenHooks& screen;
    Random random{globals.machine.clock.seed()};

    // The story so far.
    PersonTable tabmark = fresh_persons(globals.lang);
    std::array<Slots, persons> tabakt;
    std::array<Typing, persons> tabanima = fresh_typing;
    std::array<History, persons> tabhist;
    TimerTable tabtimer = fresh_timers(Beginning::first_start);
    Variables mapvar = fresh_variables(random);
    std::vector<const Knowledge*> openlist;  ///< Key knowledge in the order it was found.
    int curkeys = 0;                         ///< Key knowledges found.
    int curkript = 0;                        ///< Crypto keys won.
    bool graviset = true;                    ///< The station spins up rather than down.

    // What the story has unlocked.
    bool t_keys_on = false;    ///< The key-knowledge box.
    bool t_kript_on = false;   ///< The crypto-key count and the break boxes.
    bool t_timer_on = false;   ///< The station clock, unread marks and the offer of a new cycle.
    bool t_warp_on = false;    ///< The time accelerator.
    bool newcicle_on = false;  ///< The menu row that starts a new cycle.
    bool t_delete_on = false;  ///< The menu row that deletes all progress.

    // The player's settings.
    bool music_on = true;
    bool sound_on = true;
    bool ascroll = true;    ///< Follow new messages.
    bool atstop = true;     ///< Any message stops the accelerator.
    bool banim_on = true;   ///< Animate the background.
    int savesizefont = -1;  ///< Font step 0 to 4, or -1 to go by the size of the scene.

    // Switches of the build.
    bool adm_tips = true;                                 ///< Offer the "?" buttons.
    bool adm_scroll = globals.platform == Platform::apk;  ///< Scroll by dragging.
    bool load_on = true;                                  ///< Read the save at the start.

    // The time accelerator. With both rates at 0 its energy never runs out.
    bool warp_on = false;
    double warp_resurs = 1;   ///< Energy left.
    double warp_maximum = 1;  ///< Energy when full.
    double warp_plus = 0;     ///< Regained in a frame at rest.
    double warp_minus = 0;    ///< Spent in a frame of running.

    // Never saved.
    int markakt = person::arhat;  ///< Whose conversation is on screen.
    bool anima_on = true;         ///< Somebody may still be typing.
    Instant time0{};              ///< When the game was last running.
    std::int64_t synh = 0;        ///< Missed seconds that are still to be replayed.
    std::chrono::seconds curtime = wall_second();  ///< The second of the last tick.
    int tim60 = frames_per_second;                 ///< Frames since the last tick, 1 in its own.
    bool music_00 = false;                         ///< The theme is in its second half.
    Drift partfix = Drift::sweep;                  ///< How the background's walkers move now.
    std::string_view t_keys_txt;                   ///< The banner's text.
    bool progress_erased = false;  ///< This game is over, and must not be saved again.

    // Frames left of...
    int t_keys_warm = 0;      ///< the key-knowledge box's highlight,
    int t_keys_txt_warm = 0;  ///< the banner,
    int t_timer_warm = 0;     ///< the menu box's highlight,
    int t_break_warm = 0;     ///< the break boxes' highlight,
    int timloc = 0;           ///< the blinking of the location captions,
    int start_mute = 0;       ///< the silence of the clicks after a start.

    std::chrono::seconds wall_second() const {
        return std::chrono::floor<std::chrono::seconds>(globals.machine.clock.now());
    }

    void click(std::string_view sound) const {
        if (sound_on && start_mute == 0) globals.machine.audio.play_sound(sound);
    }
};

}  // namespace periapsis
