/*
 * Checks what is drawn, by looking up text and picture shapes in the last frame after setting
 * variables or tapping. The Drawing fixture starts on a phone with Rita's first message typed and
 * its answers shown, while the tests of the side columns and the busy line build their own
 * screens. A frame is run after variables are set, as the shapes looked up are those of the last
 * frame drawn.
 */
#include <gtest/gtest.h>

#include "screen/pictures.h"
#include "tests/screen/chat_rig.h"

namespace periapsis {
namespace {

struct Drawing : testing::Test {
    ScreenRig rig{phone, chat_story()};

    Drawing() { begin_chat(rig); }

    // Counts exact matches and keeps repeats, as a bold line is the same text drawn twice.
    long lines_reading(std::string_view text) const {
        const auto lines = rig.shapes<TextShape>();
        return std::count_if(lines.begin(), lines.end(),
                             [&](auto& line) { return line.text == text; });
    }
};

TEST_F(Drawing, AnswersWaitForTheTypingInARowKeptFree) {
    nextscr(rig.starter(), Cause::select, 1);
    // Six frames are enough for the first words but not for the answers.
    rig.run_frames(6);
    EXPECT_FALSE(rig.text("Yes"));
    EXPECT_EQ(lines_reading("Are you"), 1);
    // Starting the message again has put its first showing into the history. That complete line is
    // measured, since it would move if the answers took up new room when they appear.
    const Rect old_message = rig.text("Are you there, in cycle 1?")->rect;
    rig.run_frames(3 * frames_per_second);
    EXPECT_TRUE(rig.text("Yes"));
    EXPECT_EQ(rig.text("Are you there")->rect, old_message) << "nothing has jumped";
}

TEST_F(Drawing, AStarredAnswerIsBoldUntilItIsGiven) {
    EXPECT_EQ(lines_reading("* No"), 2);
    rig.tap("* No");
    EXPECT_EQ(lines_reading("* No"), 1);
    // A given answer stands in the middle of the conversation, which is 240 on a screen 480 wide.
    EXPECT_NEAR(rig.text("* No")->rect.centre().x, 240, 0.01);
}

TEST_F(Drawing, ALongHistoryIsDrawnOnlyWhereItShows) {
    rig.starter().tabhist[1].assign(10'000, {13, Column::full});
    // Looks at the newest end and far up in the history. In both places the count has to follow
    // the height of the screen and not the 10,000 entries, with some slack for rows cut off at the
    // edges.
    for (const double scrolled : {0, 50'000}) {
        rig->scroll.scroll_dy = scrolled;
        rig.run_frames(1);
        const double rows = 960 / (rig->layout.hy + rig->layout.dd);
        EXPECT_NEAR(static_cast<double>(lines_reading("Good")), rows, 2.5);
    }
}

TEST_F(Drawing, WithoutAutoScrollingTheViewStaysBehind) {
    rig.starter().ascroll = false;
    rig.tap("Yes");
    // scroll_dy is counted upwards from the newest row, so a view that does not follow is left
    // above 0.
    EXPECT_EQ(rig->scroll.scroll_dy, rig->layout.hy);
}

TEST(SideColumns, ShowTheClockAndWhereEverybodyIs) {
    ScreenRig rig(desktop, chat_story());
    begin_chat(rig);
    EXPECT_FALSE(rig.text("5:59:57"));
    rig.set("t_time_on=1");
    rig.run_frames(1);
    EXPECT_TRUE(rig.text("5:59:57"));
    EXPECT_EQ(rig.text("the south ship")->color, rig->style.color_fiol);
    EXPECT_EQ(rig.text("the female")->color, rig->style.color_windows);
    EXPECT_FALSE(rig.text("the planet Sol")) << "Boris has not been reached";
}

TEST(BusyLine, SaysHowLongAndAgreesWithItsSubject) {
    struct Case {
        const char *assignments, *line;
    };
    // The values stand on both sides of the limits: 10 is still a moment and 11 is not, 900
    // seconds are just 15 minutes and 901 are more. The Russian word for busy also has to agree
    // with Rita or Michael.
    for (const Case& each :
         {Case{"timer1=10", "[...один момент...]"}, Case{"timer1=11", "[Рита занята]"},
          Case{"m_akt=2;timer2=900", "[Майкл занят]"},
          Case{"timer1=901", "[Рита надолго занята (дольше 15 мин.)]"}}) {
        ScreenRig rig(phone, chat_story());
        begin_chat(rig, Lang::rus);
        rig.set(each.assignments);
        rig.run_frames(1);
        EXPECT_TRUE(rig.text(each.line)) << each.line;
    }
}

TEST_F(Drawing, TheStripShowsEachPartnerAsTheyAre) {
    // The dress and hand codes end the name of the portrait, so 1 and 5 make Rita's "spr_f1_1_5".
    // Boris gets a code without a picture, and words take its place.
    rig.set("dresscod1=1;handcod1=5;mark2=0;mark4=1;dresscod4=0");
    rig.run_frames(1);
    EXPECT_EQ(rig.picture("spr_f1_1_5")->picture.frame, 1);
    EXPECT_EQ(rig.picture("spr_f1_1_5")->tint, rig->style.color_font);
    EXPECT_EQ(rig.picture(sprp_an)->picture.frame, 0);
    EXPECT_EQ(rig.picture(spr_zero)->tint, rig->style.color_windows) << "Michael has hung up";
    EXPECT_TRUE(rig.text("a dirty uniform")) << "Boris has no such portrait";

    rig.input.held = {Key::i, Key::down};
    rig.run_frames(1);
    EXPECT_TRUE(rig.text("a jet pack"));
    EXPECT_TRUE(rig.text("[+]"));
}

TEST_F(Drawing, UnreadPartnersAndMovedCaptionsBlink) {
    rig.starter().tabmark[2].unread = true;
    rig.set("location1=2");
    int accented = 0;
    int captioned = 0;
    // Looking at every frame of one second turns the blinking into a count that can be compared.
    for (int frame = 0; frame < frames_per_second; ++frame) {
        rig.run_frames(1);
        accented += rig.picture("spr_m1_0")->tint == rig->style.color_fiol ? 1 : 0;
        captioned += rig.text("location: o.s. 'Solar', section 2: the repair shop") ? 1 : 0;
    }
    EXPECT_EQ(accented, 8);
    EXPECT_EQ(captioned, 13 + 1);
}

TEST_F(Drawing, AnIdleScreenStopsChanging) {
    // The glow is part of the frame that is compared, so the moving background has to be off.
    rig.starter().banim_on = false;
    rig.run_frames(100);
    const Frame still = rig.frame;
    rig.run_frames(45);
    EXPECT_EQ(rig.frame, still);
}

}  // namespace
}  // namespace periapsis
