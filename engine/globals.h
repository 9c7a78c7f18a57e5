// What lasts from the launch to the exit, across every restart of the main scene.
#pragma once

#include "engine/language.h"
#include "engine/save_file.h"
#include "engine/story.h"
#include "platform/machine.h"

namespace periapsis {

struct Globals {
    Machine machine;
    const Story& story;
    Platform platform;
    SaveFile save_file{machine.storage, machine.errors};
    Lang lang = Lang::eng;
    int vers = 1;         ///< The version of the save format.
    bool vision = false;  ///< The alternative viewing mode; no build switches it on.
    int winscale = 1;     ///< Display pixels to a scene pixel.
};

}  // namespace periapsis
