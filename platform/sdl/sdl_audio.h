// Sound through SDL_mixer. Without an audio device all goes on the same, in silence.
#pragma once

#include <SDL_mixer.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <span>

#include "platform/audio.h"
#include "platform/sdl/handles.h"

namespace periapsis {

class SdlAudio final : public Audio {
public:
    /// Fails unless each name has its Ogg Vorbis file in the folder.
    static Result<std::unique_ptr<SdlAudio>> open(const std::filesystem::path& folder,
                                                  std::span<const std::string_view> names);

    void play_music(std::string_view name) override;
    void pause_music() override;
    void resume_music() override;
    void stop_music() override;
    MusicState music_state() const override;
    void play_sound(std::string_view name) override;

private:
    using Time = std::chrono::steady_clock;

    struct Recording {
        std::filesystem::path file;
        Time::duration length{};
        Handle<Mix_Chunk, Mix_FreeChunk> decoded;  ///< Once it has been played as a sound.
    };

    ShutDown<Mix_CloseAudio> device_;
    bool has_device_ = false;
    std::map<std::string, Recording, std::less<>> recordings_;
    Handle<Mix_Music, Mix_FreeMusic> music_;

    // The music is timed by the clock, since there may be no device to say when it has ended.
    MusicState state_ = MusicState::stopped;
    Time::time_point ends_at_;
    Time::time_point paused_at_;
};

}  // namespace periapsis
