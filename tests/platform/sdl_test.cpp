// The parts of the SDL back end that need no window.

#include <gtest/gtest.h>

#include <thread>

#include "engine/sounds.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/sdl_audio.h"
#include "screen/pictures.h"
#include "tests/support/screen_rig.h"

namespace periapsis {
namespace {

// Opening must succeed although SDL finds no driver of that name; the variable has to be set
// before that. A sound leaves the music playing. The click played as music ends by itself within
// the 300 ms, so the state goes to stopped without a call to stop it.
TEST(SdlAudio, WithoutADeviceMusicStillLastsItsLength) {
    SDL_setenv("SDL_AUDIODRIVER", "none", 1);
    auto opened = SdlAudio::open(PERIAPSIS_SOURCE_DIR "/assets/sounds", sound::all);
    ASSERT_TRUE(opened);
    Audio& audio = **opened;
    const auto outlast_the_click = [] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    };

    audio.play_music(sound::music01);
    audio.play_sound(sound::click_player);
    outlast_the_click();
    EXPECT_EQ(audio.music_state(), MusicState::playing);
    audio.pause_music();
    EXPECT_EQ(audio.music_state(), MusicState::paused);
    audio.play_music(sound::click_player);
    outlast_the_click();
    EXPECT_EQ(audio.music_state(), MusicState::stopped);
}

// The view is 32 units wide at scale 2, so unit n begins at pixel 2n of the 64 pixel surface.
// errors is declared before the renderer that is handed it.
struct Painting : testing::Test {
    std::ostringstream errors;
    Renderer renderer{real_typeface(), PERIAPSIS_SOURCE_DIR "/assets/pictures", errors};
    Surface surface{SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGB888)};
    Frame frame{.view = {.size = {32, 32}, .scale = 2}, .background = {}, .glow = {}, .shapes = {}};

    // The lowest byte of a pixel in RGB888 is its blue.
    int blue(int x, int y) const { return static_cast<int>(pixel_row(*surface, y)[x] & 0xFFU); }
};

// The box starts at unit 4, pixel 8, with a radius of 16 pixels, so its corner is centred on pixel
// 24. Pixel (9, 9) is about 20 away and stays black; (12, 12) is about 16 away, on the edge, and
// is partly covered. Row 40 is below the corner, where the edge is sharp between 7 and 8. All
// three shapes reach beyond the view.
TEST_F(Painting, CornersAreSmoothAndShapesAreClipped) {
    constexpr Color white{255, 255, 255};
    frame.shapes = {BoxShape{{4, 4, 90, 90}, 8, white, white},
                    TextShape{"Щ", {-5, -9, 5, 1}, 9, white},
                    PictureShape{{spr_zero}, {28, 28, 99, 99}, white}};
    renderer.paint(frame, *surface);
    EXPECT_EQ(blue(9, 9), 0);
    EXPECT_GT(blue(12, 12), 0);
    EXPECT_LT(blue(12, 12), 255);
    EXPECT_EQ(blue(7, 40), 0);
    EXPECT_EQ(blue(8, 40), 255);
}

// Unit 7 is pixel 14 and holds one burst; unit 14 is pixel 28 and holds two, so it is twice as
// bright. The burst at 700 is out of view. Two steps halve the light and four leave nothing; the
// tolerance of 1 is for rounding.
TEST_F(Painting, ParticlesAddUpAndFadeAway) {
    Particles particles(1);
    const ParticleKind kind{spr_cube, 4, 4};
    for (const int x : {7, 14, 14, 700}) particles.burst(kind, x, 7);
    frame.glow = particles.glow(frame.view.size);
    renderer.paint(frame, *surface);
    const int newborn = blue(14, 14);
    EXPECT_GT(newborn, 0);
    EXPECT_NEAR(blue(28, 14), 2 * newborn, 1);

    for (int step = 0; step < 2; ++step) particles.step();
    frame.glow = particles.glow(frame.view.size);
    renderer.paint(frame, *surface);
    EXPECT_NEAR(blue(14, 14), newborn / 2.0, 1);
    for (int step = 0; step < 2; ++step) particles.step();
    EXPECT_EQ(particles.glow(frame.view.size), Glow{});
}

// Painted in pure blue, so that the blue channel alone shows whether a picture leaves a mark.
TEST_F(Painting, EveryPictureIsThereAndHasInk) {
    for (const std::string& name : picture_names()) {
        frame.shapes = {PictureShape{{name}, {0, 0, 32, 32}, {0, 0, 255}}};
        renderer.paint(frame, *surface);
        int ink = 0;
        for (int at = 0; at < 64 * 64; ++at) ink += blue(at % 64, at / 64);
        EXPECT_GT(ink, 0) << name;
    }
    EXPECT_EQ(errors.str(), "");
}

}  // namespace
}  // namespace periapsis
