// The real engine on a fake machine, with no screen.
#pragma once

#include <optional>

#include "engine/starter.h"
#include "tests/support/fake_machine.h"

namespace periapsis {

class HeadlessGame final : public FakeMachine, private ScreenHooks {
public:
    struct Options {
        Lang lang = Lang::eng;
        Platform platform = Platform::pc;
        std::uint32_t seed = 1;
    };

    HeadlessGame(const Story& story, Options options);
    explicit HeadlessGame(const Story& story) : HeadlessGame(story, Options{}) {}

    Starter& starter() { return *starter_; }
    const Starter& starter() const { return *starter_; }
    Starter* operator->() { return &*starter_; }

    /// Performs an assignment text.
    void set(std::string_view assignments);
    /// The value of an operand of the script language.
    double value(std::string_view operand) const;

    void run_frames(int frames);
    void run_seconds(int seconds) { run_frames(seconds * frames_per_second); }

    /// Starts the program anew on what the storage holds, without saving first.
    void launch();
    /// Ends the game and launches it again that much later.
    void reopen(int seconds);
    /// Carries out a restart of the scene, if one was asked for.
    void settle();

    int scenes_begun = 0;
    int gate_notices = 0;
    int views_held = 0;
    int size_checks = 0;

private:
    void begin_scene();

    void restart_scene() override { restart_wanted_ = true; }
    void open_gate_notice() override { ++gate_notices; }
    void hold_view() override { ++views_held; }
    void check_size() override { ++size_checks; }

    const Story& story_;
    Options options_;
    std::optional<Globals> globals_;
    std::optional<Starter> starter_;
    bool restart_wanted_ = false;
};

}  // namespace periapsis
