/*
 * Plays one piece of music at a time, and short sounds over it, through SDL_mixer. Opening
 * measures every recording first, because the state of the music is worked out from its length and
 * a steady clock, not asked of the mixer. The calls to the mixer are skipped when there is no
 * device, while the state changes just the same.
 */
#include "platform/sdl/sdl_audio.h"

#include <optional>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace periapsis {
namespace {

/// Leaves a click room on top of the loudest chord.
constexpr int music_volume = MIX_MAX_VOLUME * 4 / 5;

std::optional<std::chrono::duration<double>> length_of(const std::filesystem::path& file) {
    OggVorbis_File stream;
    if (ov_fopen(file.c_str(), &stream) != 0) return std::nullopt;
    // The -1 asks for the length of the whole file, not of one section.
    const std::chrono::duration<double> length(ov_time_total(&stream, -1));
    ov_clear(&stream);
    return length;
}

}  // namespace

Result<std::unique_ptr<SdlAudio>> SdlAudio::open(const std::filesystem::path& folder,
                                                 std::span<const std::string_view> names) {
    auto audio = std::make_unique<SdlAudio>();
    for (const std::string_view name : names) {
        // Playing looks names up with at(), which throws for a name that was not in this list.
        Recording& recording = audio->recordings_[std::string(name)];
        recording.file = (folder / name).concat(".ogg");
        const auto length = length_of(recording.file);
        if (!length) {
            return Failure{recording.file.string() + ": the sound is missing or unreadable"};
        }
        recording.length = std::chrono::round<Time::duration>(*length);
    }
    // A missing device is no failure; it is only remembered.
    audio->has_device_ = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) == 0;
    if (audio->has_device_) Mix_VolumeMusic(music_volume);
    return audio;
}

void SdlAudio::play_music(std::string_view name) {
    // The old piece is released first, so if the new one cannot be loaded, music_ is null and not
    // the previous piece.
    stop_music();
    const Recording& recording = recordings_.at(std::string(name));
    state_ = MusicState::playing;
    ends_at_ = Time::now() + recording.length;
    if (has_device_) music_.reset(Mix_LoadMUS(recording.file.c_str()));
    if (music_) Mix_PlayMusic(music_.get(), 1);
}

void SdlAudio::pause_music() {
    // This asks music_state() because state_ still says playing after the end; a finished piece
    // must not become paused.
    if (music_state() != MusicState::playing) return;
    state_ = MusicState::paused;
    paused_at_ = Time::now();
    if (music_) Mix_PauseMusic();
}

void SdlAudio::resume_music() {
    if (state_ != MusicState::paused) return;
    state_ = MusicState::playing;
    // The end moves by the length of the pause: a piece of 10 seconds, paused for 5, ends 15
    // seconds after its start.
    ends_at_ += Time::now() - paused_at_;
    if (music_) Mix_ResumeMusic();
}

void SdlAudio::stop_music() {
    state_ = MusicState::stopped;
    music_.reset();
}

MusicState SdlAudio::music_state() const {
    const bool has_ended = state_ == MusicState::playing && Time::now() >= ends_at_;
    return has_ended ? MusicState::stopped : state_;
}

void SdlAudio::play_sound(std::string_view name) {
    if (!has_device_) return;
    Recording& recording = recordings_.at(std::string(name));
    // Decoded on first use and kept for later. A failed attempt leaves it null, so the next call
    // tries again.
    if (!recording.decoded) recording.decoded.reset(Mix_LoadWAV(recording.file.c_str()));
    if (recording.decoded) Mix_PlayChannel(-1, recording.decoded.get(), 0);
}

}  // namespace periapsis
