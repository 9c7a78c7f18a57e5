// The timers that count story seconds: the partners' delays, the station's fall and the deadlines.
#pragma once

#include <array>
#include <string>

#include "engine/beginning.h"
#include "engine/roles.h"

namespace periapsis {

inline constexpr int time5full = 21600;  ///< Until the station burns.
inline constexpr int time7full = 360;    ///< Until the shower's water takes effect.
inline constexpr int time8full = 600;    ///< Until the cocoon smothers Alice.
inline constexpr int time10full = 20;    ///< Until the slime puts Rita to sleep.
inline constexpr int time13full = 7200;  ///< Until Boris's oxygen ends.

/// No timer holds more, which bounds the seconds that a start can have to replay.
inline constexpr int longest_timer = 1'000'000;

struct Timer {
    bool active = false;
    int seconds = 0;
    Entry entry = entry::none;      ///< Dispatched when the seconds run out.
    std::string caption;            ///< For whoever reads the save file.
    std::string clock = "0:00:00";  ///< The seconds as of the last count.

    bool is_counting() const { return active && seconds > 0; }
};

using TimerTable = std::array<Timer, timermax>;

TimerTable fresh_timers(Beginning beginning);

/// 3661 seconds read "1:01:01".
std::string clock_text(int seconds);

}  // namespace periapsis
