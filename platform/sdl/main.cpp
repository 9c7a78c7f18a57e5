// Joins the game to SDL: the desktop build, and the phone build for a touch screen.

#include <csignal>
#include <iostream>

#include "engine/sounds.h"
#include "platform/sdl/file_storage.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/system_clock.h"
#include "screen/boot.h"
#include "screen/pictures.h"

namespace periapsis {
namespace {

/// Beside the program in a build folder, and under share/ once installed.
std::filesystem::path data_folder() {
    const Handle<char, SDL_free> base(SDL_GetBasePath());
    const std::filesystem::path home = base ? base.get() : ".";
    std::error_code ignored;
    if (std::filesystem::exists(home / "data/story", ignored)) return home / "data";
    return (home / "../share/periapsis").lexically_normal();
}

/// Gives the exit status. A failure comes before the save has been touched.
Result<int> play(const Build& build) {
    const std::filesystem::path data = data_folder();
    const auto story = load_story(data / "story", engine_entries());
    if (!story) return story.failure();
    auto typeface = SdlTypeface::open(data / "font/font.ttf");
    if (!typeface) return typeface.failure();
    Renderer renderer(**typeface, data / "pictures", std::cerr);
    for (const std::string& name : picture_names()) {
        if (auto failure = renderer.check_picture(name)) return *failure;
    }
    auto window = SdlWindow::open("Periapsis");
    if (!window) return window.failure();
    auto audio = SdlAudio::open(data / "sounds", sound::all);
    if (!audio) return audio.failure();

    FileStorage storage(user_data_folder() / "periapsis");
    if (!storage.claim()) return Failure{"the game is already running"};

    // A phone has no windows.
    if (build.platform == Platform::apk) (*window)->go_full_screen();

    SystemClock clock;
    Game game(build, *story, {clock, storage, **audio, std::cerr}, **window, **typeface);
    room2(game);
    (*window)->run(game.stage, renderer);
    return game.globals.save_file.last_write_failed() ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace
}  // namespace periapsis

int main() {
    using namespace periapsis;
    std::signal(SIGXFSZ, SIG_IGN);  // A save over the size limit fails like any other.
    const auto status = play({Platform::PERIAPSIS_PLATFORM, PERIAPSIS_STORE_PAGE});
    if (status) return *status;
    std::cerr << "periapsis: " << status.failure().reason << '\n';
    return EXIT_FAILURE;
}
