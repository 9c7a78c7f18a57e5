// Everything that the game's rules ask of the machine they run on.
#pragma once

#include <ostream>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/storage.h"

namespace periapsis {

inline constexpr int frames_per_second = 30;

/// The kind of machine that a build is for: desktop, phone or browser.
enum class Platform { pc, apk, html5 };

struct Machine {
    Clock& clock;
    Storage& storage;
    Audio& audio;
    std::ostream& errors;  ///< Takes one line for each thing that went wrong.
};

}  // namespace periapsis
