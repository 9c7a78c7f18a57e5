// The browser's clock, storage, sound and typeface.
#pragma once

#include "platform/machine.h"
#include "platform/typesetter.h"

namespace periapsis {

class WebClock final : public Clock {
public:
    Instant now() const override;
    // Adding the number of calls sets seeds of the same millisecond apart: at a count of 1000 the
    // first call gives 1001 and the second 1002.
    std::uint32_t seed() override { return static_cast<std::uint32_t>(now().count()) + ++seeds_; }

private:
    std::uint32_t seeds_ = 0;  ///< Two seeds may be asked for within one millisecond.
};

class WebStorage final : public Storage {
public:
    Result<std::optional<std::string>> read(std::string_view name) override;
    std::optional<Failure> write(std::string_view name, std::string_view text) override;
};

class WebAudio final : public Audio {
public:
    void play_music(std::string_view name) override;
    void pause_music() override;
    void resume_music() override;
    void stop_music() override;
    MusicState music_state() const override;
    void play_sound(std::string_view name) override;

private:
    // What was last asked of the music, which may since have run out; music_state() has the true
    // answer.
    MusicState state_ = MusicState::stopped;
};

// Asks the page on every call; it is the Typesetter that remembers the answers for common
// characters.
class WebTypeface final : public Typeface {
public:
    double advance(char32_t character) const override;
};

}  // namespace periapsis
