/*
 * Checks the sizes and places that follow from the display, the platform, the font step and the
 * story's texts. Style is worked out by fontsetscr() alone, while the layout tests start a game on
 * a given display and read the layout that it has made.
 */
#include <gtest/gtest.h>

#include "tests/support/screen_rig.h"

namespace periapsis {
namespace {

TEST(Style, FollowsThePixelCount) {
    struct Case {
        Size scene;
        Platform platform;
        int savesizefont, font_step;
        double scale_p;
    };
    for (const Case& each : {
             // The limit lies between 400 x 499 = 199,600 pixels and 400 x 500 = 200,000. The
             // count is not all that matters: 500 x 1000 and 1000 x 500 are equal in it but get
             // different scales.
             Case{{400, 499}, Platform::apk, -1, 1, 0.25},
             Case{{400, 500}, Platform::apk, -1, 1, 0.5},
             Case{{500, 1000}, Platform::apk, -1, 2, 1},
             Case{{1000, 500}, Platform::apk, -1, 2, 0.5},
             Case{{800, 700}, Platform::pc, -1, 3, 0.5},
             Case{{1250, 800}, Platform::pc, -1, 3, 1},
             Case{{1250, 800}, Platform::html5, -1, 4, 1},
             Case{{800, 700}, Platform::pc, 0, 0, 0.5},
         }) {
        const Style style = fontsetscr(each.scene, each.platform, each.savesizefont);
        EXPECT_EQ(style.font_step, each.font_step) << each.scene.width;
        EXPECT_EQ(style.scale_p, each.scale_p) << each.scene.width;
        EXPECT_EQ(style.drawperson, each.scale_p > 0.25) << each.scene.width;
    }
}

TEST(Layout, SpreadsTheButtonsAndFitsTheTallestText) {
    const Story story = tiny_story(
        {{1, "txt0", "a#b#c"}, {2, "but0", "Longword longword longword longword longword"}});
    ScreenRig rig(phone, story);
    rig.play();
    const Layout& layout = rig->layout;
    EXPECT_FALSE(layout.terminal);
    EXPECT_EQ(layout.wx, 112);
    EXPECT_EQ(layout.answer_button({}, 0, 3).x0, 38);
    EXPECT_EQ(layout.answer_button({}, 2, 3).x0, 330);
    // The message breaks into three lines and the five long words of the answer into five, so the
    // answer decides.
    EXPECT_EQ(layout.hy, 5 * rig->style.font0.line_height);
}

TEST(Layout, TheColumnsMoveAroundTheShownPartner) {
    ScreenRig rig(desktop);
    rig.play();
    const Layout& layout = rig->layout;
    ASSERT_TRUE(layout.terminal);
    // Partners up to the shown one stand to the left of the conversation, and the later ones to
    // its right.
    EXPECT_EQ(layout.cell(2, 2).x1, layout.conversation(2).x0);
    EXPECT_EQ(layout.cell(3, 2).x0, layout.conversation(2).x1);
    EXPECT_EQ(layout.cell(4, 2).x1, 1920 - 8);
}

TEST(Layout, ColumnsThatAFontHasCrowdedOutStayAway) {
    ScreenRig rig({Platform::pc, {1100, 700}});
    rig.play();
    // The order matters. Step 4 crowds the columns out, and the smaller step 0 after it must not
    // bring them back.
    for (const auto& [step, terminal] : {std::pair{3, true}, {4, false}, {0, false}}) {
        rig.starter().savesizefont = step;
        rig->lay_out();
        EXPECT_EQ(rig->layout.terminal, terminal) << step;
    }
}

TEST(Layout, TheBrowserHalvesTheHeader) {
    ScreenRig rig(browser);
    rig.play();
    EXPECT_EQ(rig->layout.ramk_timer.height(), 2 * rig->style.font0.line_height);
    EXPECT_EQ(rig.frame.background, Color{});
}

}  // namespace
}  // namespace periapsis
