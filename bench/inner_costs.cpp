// What the game's own work costs, without a window. With "save" as its argument it prints the save
// of a game in full swing instead, for the measurements from outside.

#include <algorithm>
#include <cstdio>

#include "platform/sdl/renderer.h"
#include "screen/pictures.h"
#include "tests/support/screen_rig.h"

namespace periapsis {
namespace {

using Time = std::chrono::steady_clock;

template <class Prepare, class Work>
double median_milliseconds(int rounds, Prepare prepare, Work work) {
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        prepare();
        const auto start = Time::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(Time::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

/// Everybody is there, and Arhat-3 waits for an answer under a screenful of history.
void get_going(ScreenRig& rig) {
    rig.play(Lang::rus);
    rig.run_frames(20 * frames_per_second);
    rig.set("mark1=1;mark2=1;mark3=1;mark4=1;newcicle=1");
    rig.run_frames(15 * frames_per_second);
}

void time_the_start() {
    ScreenRig rig(desktop);
    get_going(rig);
    rig.set("timer5=21600");
    rig.game().stage.leave();
    rig.clock.pass(std::chrono::seconds(time5full - 1));
    const auto show_the_notice = [&] {
        rig.clock.pass(-Instant(2000 / frames_per_second));  // Every round is as long away.
        rig.launch();
    };
    const double cost = median_milliseconds(21, show_the_notice, [&] { rig.run_frames(1); });
    std::printf("the controller, with %d seconds replayed|%.1f ms|50 ms\n",
                time5full - rig.starter().tabtimer[timer::station].seconds, cost);
}

void time_frames() {
    ScreenRig rig(desktop);
    get_going(rig);
    std::ostringstream errors;
    Renderer renderer(real_typeface(), PERIAPSIS_SOURCE_DIR "/assets/pictures", errors);
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_RGB888));
    const auto frame = [&] {
        rig.run_frames(1);
        renderer.paint(rig.frame, *surface);
    };

    rig.starter().banim_on = false;
    rig.run_frames(200);
    const auto with_history = [&](std::size_t items) {
        rig.starter().tabhist[person::arhat].assign(items, {19, Column::full});
        return median_milliseconds(
            301, [] {}, frame);
    };
    const double few = with_history(10);
    std::printf("a frame with 10,000 items of history|%.2f ms|%.2f ms, as with 10\n",
                with_history(10'000), few);

    // More than the danger theme ever makes: 400 a frame that live for 100.
    Random random(1);
    const auto pour = [&] {
        for (int born = 0; born < 400; ++born) {
            rig.game().stage.cs_cube.burst({spr_cube, 100, 100}, random.between(0, 1920),
                                           random.between(0, 1080));
        }
    };
    std::printf("a frame with 40,000 particles|%.2f ms|33 ms\n",
                median_milliseconds(301, pour, frame));
}

void print_save() {
    ScreenRig rig(desktop);
    get_going(rig);
    rig.game().stage.leave();
    std::fputs(rig.storage.files.at(std::string(save_name)).c_str(), stdout);
}

}  // namespace
}  // namespace periapsis

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == "save") {
        periapsis::print_save();
    } else {
        periapsis::time_the_start();
        periapsis::time_frames();
    }
}
