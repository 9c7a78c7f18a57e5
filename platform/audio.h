// One piece of music at a time, and short sounds over it. Both go by their asset names.
#pragma once

#include <string_view>

namespace periapsis {

enum class MusicState { stopped, paused, playing };

class Audio {
public:
    virtual ~Audio() = default;
    /// Plays it once from its start, in place of the current music. It counts as playing for its
    /// whole length even where nothing can be heard.
    virtual void play_music(std::string_view name) = 0;
    virtual void pause_music() = 0;
    virtual void resume_music() = 0;
    virtual void stop_music() = 0;
    virtual MusicState music_state() const = 0;
    virtual void play_sound(std::string_view name) = 0;
};

}  // namespace periapsis
