// A machine for tests: simulated time, storage in memory, and sound that is only noted down.
#pragma once

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "platform/random.h"

namespace periapsis {

/// Starts on a whole second and gains one every thirty frames.
class FakeClock final : public Clock {
public:
    explicit FakeClock(std::uint32_t seed) : seeds_(seed) {}

    Instant now() const override { return base_ + Instant(frames_ * 1000 / frames_per_second); }
    std::uint32_t seed() override { return static_cast<std::uint32_t>(seeds_.between(0, 1 << 30)); }

    void pass_frame() { ++frames_; }
    void pass(Instant time) { base_ += time; }

private:
    Instant base_ = std::chrono::seconds(1'800'000'000);
    std::int64_t frames_ = 0;
    Random seeds_;
};

struct FakeStorage final : Storage {
    std::map<std::string, std::string, std::less<>> files;
    bool readable = true;
    bool writable = true;
    std::string refused;  ///< The one name that cannot be written even so.

    Result<std::optional<std::string>> read(std::string_view name) override {
        if (!readable) return Failure{"no permission"};
        const auto found = files.find(name);
        return found == files.end() ? std::nullopt : std::optional(found->second);
    }

    std::optional<Failure> write(std::string_view name, std::string_view text) override {
        if (!writable || name == refused) return Failure{"the disk is full"};
        files[std::string(name)] = text;
        return std::nullopt;
    }
};

/// Its music never ends unless a test stops it.
struct FakeAudio final : Audio {
    std::string music;
    MusicState state = MusicState::stopped;
    std::map<std::string, int, std::less<>> times_played;

    void play_music(std::string_view name) override {
        music = name;
        state = MusicState::playing;
    }
    void pause_music() override { state = MusicState::paused; }
    void resume_music() override { state = MusicState::playing; }
    void stop_music() override { state = MusicState::stopped; }
    MusicState music_state() const override { return state; }
    void play_sound(std::string_view name) override { ++times_played[std::string(name)]; }
};

struct FakeMachine {
    explicit FakeMachine(std::uint32_t seed = 1) : clock(seed) {}

    FakeClock clock;
    FakeStorage storage;
    FakeAudio audio;
    std::ostringstream errors;

    Machine machine() { return {clock, storage, audio, errors}; }
};

}  // namespace periapsis
