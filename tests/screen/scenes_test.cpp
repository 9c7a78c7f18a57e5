// Boot, intro, and the restarts of the main scene.

#include <gtest/gtest.h>

#include "engine/cycles.h"
#include "engine/typing.h"
#include "screen/boot.h"
#include "screen/restart.h"
#include "tests/support/screen_rig.h"

namespace periapsis {
namespace {

// Every device plays from launch through the intro and then 90 more frames, so a late change of
// view or a delayed restart would still show.
TEST(Boot, SizesTheScenesAndThenLeavesThemAlone) {
    // Halving rounds down: 1081 by 2203 becomes 540 by 1101 at scale 2, while a width of 1000
    // keeps its own size.
    const std::pair<Device, View> cases[] = {
        {desktop, {.size = {1920, 1080}}},
        {{Platform::apk, {1000, 1600}}, {.size = {1000, 1600}}},
        {{Platform::apk, {1200, 1600}}, {.size = {600, 800}, .scale = 2}},
        {{Platform::apk, {1081, 2203}}, {.size = {540, 1101}, .scale = 2}},
        {{Platform::html5, {2560, 1080}}, {.size = {2560, 1440}, .offscreen = true}},
    };
    for (const auto& [device, view] : cases) {
        ScreenRig rig(device);
        rig.play();
        rig.run_frames(90);
        EXPECT_EQ(rig.frame.view, view) << device;
        EXPECT_EQ(rig.window.is_full_screen, device.platform == Platform::pc) << device;
        // Any stored file is taken as the trace of a restart, so neither the intro nor these
        // frames may write one.
        EXPECT_TRUE(rig.storage.files.empty()) << device << " restarted";
    }
}

TEST(Boot, TheViewingModeShowsTheLowerHalfOfATallScene) {
    ScreenRig rig(desktop);
    rig.launch();
    // The game exists only after launch, and room2 comes after the flag so that the scene starts
    // with it set.
    rig.game().globals.vision = true;
    room2(rig.game());
    rig.run_frames(1);
    rig.send(Key::enter);
    rig.run_frames(60);
    // The scene is 2160 high, twice the display, so a top of 1080 starts at its middle.
    EXPECT_EQ(rig.frame.view, (View{.size = {1920, 2160}, .top = 1080}));
    EXPECT_EQ(rig->style.font_step, vision_font_step);
}

TEST(Intro, ChoosesTheLanguageOnceAndForAll) {
    ScreenRig rig(desktop);
    rig.launch();
    EXPECT_TRUE(rig.text("Control keys:"));
    EXPECT_EQ(rig.audio.state, MusicState::paused);
    // The tap lands at y = 405, right on a boundary, and must leave the intro's text standing.
    rig.tap({1900, 1080 * 3 / 8.0});
    EXPECT_TRUE(rig.text("The game takes")) << "the very edge does nothing";
    rig.tap({1900, 10});
    rig.tap("Игра проходит");
    EXPECT_TRUE(rig.text(" Loading... "));
    rig.run_frames(1);
    EXPECT_TRUE(rig.text("МЕНЮ"));

    // A relaunch replaces the game but keeps the rig's storage, where the chosen language has to
    // be found again.
    rig.game().stage.leave();
    rig.clock.pass(std::chrono::hours(1));
    rig.launch();
    EXPECT_TRUE(rig.text(" Loading... "));
    rig.run_frames(1);
    EXPECT_TRUE(rig.text("МЕНЮ"));

    ScreenRig keyless(phone);
    keyless.launch();
    EXPECT_FALSE(keyless.text("Control keys:"));
}

struct Restart : testing::Test {
    ScreenRig rig{desktop};

    Restart() {
        rig.play();
        rig.set("mark1=1;mark2=1");
        newciclescr(rig.starter());
        rig.run_frames(60);
    }
};

TEST_F(Restart, ANewSizeCarriesTheGameOverEvenOnAFullDisk) {
    // Every write fails from here, so the replay count below cannot come from a file written after
    // the resize.
    rig.storage.writable = false;
    rig.send(Key::right);
    rig.window.size = {1024, 768};
    rig.run_frames(32);
    EXPECT_EQ(rig->layout.scene, (Size{1024, 768}));
    EXPECT_EQ(rig.starter().mapvar.at("replay"), 2);
    EXPECT_EQ(rig.starter().markakt, 0);
    EXPECT_EQ(rig.game().cs_p_cube.most_life, 155);
}

TEST_F(Restart, ANewLanguageShowsAFinishedMessageWhole) {
    rig.starter().tabanima[1].shown = 3;  // As if the old language had been that much shorter.
    lang_set(*rig.messenger(), Lang::rus);
    rig.run_frames(2);
    EXPECT_EQ(typed_text(rig.starter(), 1), "[Связь установлена] ");
    EXPECT_EQ(rig.starter().tabmark[2].label, "Майкл#в грязной#форме");
}

}  // namespace
}  // namespace periapsis
