/*
 * Runs the engine frame by frame with no screen, on simulated time and storage. A launch builds
 * the globals, picks the language and begins a scene; each frame then moves the clock, steps the
 * countdowns and the main step, and settles. A restart is only noted when the engine asks for it,
 * because beginning a scene destroys the starter that the engine is still working on.
 */
#include "tests/support/headless_game.h"

#include "engine/assignments.h"
#include "engine/frame.h"
#include "engine/loading.h"
#include "engine/saving.h"
#include "engine/script.h"
#include "engine/sounds.h"
#include "engine/start_up.h"

namespace periapsis {

HeadlessGame::HeadlessGame(const Story& story, Options options)
    : FakeMachine(options.seed), story_(story), options_(options) {
    launch();
}

void HeadlessGame::launch() {
    starter_.reset();
    globals_.emplace(Globals{machine(), story_, options_.platform});
    // The intro's part in a launch.
    SaveFile& file = globals_->save_file;
    globals_->lang = has_saved_settings(file) ? saved_language(file) : options_.lang;
    audio.play_music(sound::music01);
    audio.pause_music();
    begin_scene();
    settle();
}

void HeadlessGame::begin_scene() {
    // Cleared before start_up, so a restart requested in there waits for the next settle.
    restart_wanted_ = false;
    ++scenes_begun;
    starter_.emplace(*globals_, static_cast<ScreenHooks&>(*this));
    start_up(*starter_);
}

void HeadlessGame::settle() {
    if (restart_wanted_) begin_scene();
}

void HeadlessGame::reopen(int seconds) {
    savescr(*starter_);
    clock.pass(std::chrono::seconds(seconds));
    launch();
}

void HeadlessGame::set(std::string_view assignments) { perform(*starter_, assignments); }

double HeadlessGame::value(std::string_view operand) const {
    return std::get<double>(comscr_varvalue(*starter_, operand));
}

void HeadlessGame::run_frames(int frames) {
    for (; frames > 0; --frames) {
        clock.pass_frame();
        step_countdowns(*starter_);
        main_step(*starter_);
        settle();
    }
}

}  // namespace periapsis
