/*
 * Carries calls for time, storage, sound and letter widths over to the page. Names and texts are
 * copied into strings first, because the bridge takes them ending in a null. Only the music has
 * state on this side.
 */
#include "platform/web/web_machine.h"

#include <cstdlib>
#include <memory>

#include "platform/web/bridge.h"

namespace periapsis {

Instant WebClock::now() const { return Instant(static_cast<Instant::rep>(page_now())); }

Result<std::optional<std::string>> WebStorage::read(std::string_view name) {
    bool failed = false;
    // The buffer is the caller's to free, and this frees it on every way out.
    const std::unique_ptr<char, void (*)(void*)> text(
        storage_read(std::string(name).c_str(), &failed), std::free);
    if (failed) return Failure{"the browser denies its storage"};
    return text ? std::optional<std::string>(text.get()) : std::nullopt;
}

std::optional<Failure> WebStorage::write(std::string_view name, std::string_view text) {
    if (storage_write(std::string(name).c_str(), std::string(text).c_str())) return std::nullopt;
    return Failure{"the browser's storage is full or denied"};
}

void WebAudio::play_music(std::string_view name) {
    state_ = MusicState::playing;
    music_play(std::string(name).c_str());
}

void WebAudio::pause_music() {
    // Asks music_state() rather than state_, so that a track which has run out is not marked as
    // paused and resumed later.
    if (music_state() != MusicState::playing) return;
    state_ = MusicState::paused;
    music_pause();
}

void WebAudio::resume_music() {
    if (state_ != MusicState::paused) return;
    state_ = MusicState::playing;
    music_resume();
}

void WebAudio::stop_music() {
    state_ = MusicState::stopped;
    music_pause();
}

MusicState WebAudio::music_state() const {
    // Nothing reports the end of a track: state_ stays at playing, and the end is noticed only on
    // asking here.
    return state_ == MusicState::playing && music_has_ended() ? MusicState::stopped : state_;
}

void WebAudio::play_sound(std::string_view name) { sound_play(std::string(name).c_str()); }

double WebTypeface::advance(char32_t character) const { return text_advance(character); }

}  // namespace periapsis
