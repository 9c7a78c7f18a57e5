/*
 * Drives the main screen by presses, keys and frames, and then checks the game's state, the saved
 * files and the drawn shapes. All but the last test open the small story through begin_chat(),
 * which leaves Rita's message 10 on the screen with its three answers. "Yes" and "* No" both lead
 * to message 13, so the number of her message tells whether a press has counted. Where no answer
 * may be given, an empty storage proves it as well, because giving one saves the game.
 */
#include <gtest/gtest.h>

#include "screen/conversation_view.h"
#include "screen/pictures.h"
#include "tests/screen/chat_rig.h"

namespace periapsis {
namespace {

struct OnEveryDevice : testing::TestWithParam<Device> {
    ScreenRig rig{GetParam(), chat_story()};

    OnEveryDevice() { begin_chat(rig); }
    Entry message(int who) { return rig.starter().tabakt[who].message(); }
};
INSTANTIATE_TEST_SUITE_P(Controls, OnEveryDevice, testing::Values(desktop, phone, browser),
                         testing::PrintToStringParamName());

TEST_P(OnEveryDevice, AnAnswerClicksDispatchesAndSaves) {
    const Rect row = answer_row(*rig.messenger());
    // Two units past the right edge of the first of three buttons lies the gap before the second.
    rig.tap({rig->layout.answer_button(row, 0, 3).x1 + 2, row.centre().y});
    EXPECT_EQ(message(1), 10) << "between the buttons";
    rig.tap("Yes");
    EXPECT_EQ(message(1), 13);
    EXPECT_EQ(rig.audio.times_played["click_player"], 1);
    EXPECT_TRUE(rig.storage.files.contains(save_name));
}

TEST_P(OnEveryDevice, AnswersAreDeafWhileTypingAndFollowTheBusyLine) {
    // The place is noted now, because the button is not drawn while the message is typed again.
    const Point yes = rig.text("Yes")->rect.centre();
    nextscr(rig.starter(), Cause::select, 1);
    rig.tap(yes);
    EXPECT_EQ(message(1), 10);

    // The busy line moves the answers, so a press just above posy1 has to miss, while a press
    // found by the text follows the button to its new place.
    rig.set("timer1=500");
    rig.run_frames(3 * frames_per_second);
    rig.tap({yes.x, rig->layout.posy1 - 2});
    EXPECT_EQ(message(1), 10);
    rig.tap("Yes");
    EXPECT_EQ(message(1), 13);
}

TEST_P(OnEveryDevice, APopupTakesItsPressesAndNothingElseDoes) {
    // This point lies on an answer. Pressing it while the popup is open shows that the popup keeps
    // the press to itself, as message 10 is still there at the end.
    const Point yes = rig.text("Yes")->rect.centre();
    rig.tap("?");
    EXPECT_FALSE(rig.text("You do not possess")) << "it shows a frame later";
    rig.run_frames(1);
    // In the browser the popup outlives the first press and closes at the second. Elsewhere one
    // press closes it.
    for (int presses = GetParam().platform == Platform::html5 ? 2 : 1; presses > 0; --presses) {
        EXPECT_TRUE(rig.text("You do not possess"));
        rig.tap(yes);
        rig.run_frames(1);
    }
    EXPECT_FALSE(rig.text("You do not possess"));
    EXPECT_EQ(message(1), 10);
}

TEST_P(OnEveryDevice, TheStripChoosesAndThenEnlarges) {
    rig.tap(rig->layout.cell(3, 1).centre());
    EXPECT_EQ(rig.starter().markakt, 1) << "Alice was never reached";
    // The scroll and the unread mark are set by hand, so that the switch to Michael has something
    // to reset.
    rig->scroll.scroll_dy = 50;
    rig.starter().tabmark[2].unread = true;
    rig.tap(rig->layout.cell(2, 1).centre());
    EXPECT_EQ(rig.starter().markakt, 2);
    EXPECT_FALSE(rig.starter().tabmark[2].unread);
    EXPECT_EQ(rig->scroll.scroll_dy, 0);
    EXPECT_TRUE(rig.picture(spr_loupe));

    // Michael is shown by now, so a second press on his cell enlarges the portrait instead of
    // choosing him.
    rig.tap(rig->layout.cell(2, 2).centre());
    rig.run_frames(1);
    EXPECT_EQ(rig.picture("spr_m1_0_x2")->rect.height(), 2 * rig->style.portrait.height);
    EXPECT_FALSE(rig.picture(spr_loupe));
}

TEST_P(OnEveryDevice, TheHeaderBoxesWorkOnceUnlocked) {
    // The locked pass comes first and must change nothing. The second pass repeats the same
    // presses after unlocking.
    for (const bool unlocked : {false, true}) {
        if (unlocked) rig.set("t_warp_on=1;koloss=1;sample=1");
        rig.tap(rig->layout.ramk_warp.centre());
        EXPECT_EQ(rig.starter().warp_on, unlocked);
        rig.tap(rig->layout.ramk_keys.centre());
        rig.run_frames(1);
        EXPECT_EQ(rig->window.has_value(), unlocked);
    }
    // "sample" was set after "koloss", so it is the newer one and stands higher in the list.
    const std::string newest = "- " + std::string(find_knowledge("sample")->description.eng);
    EXPECT_LT(rig.text(newest + " (new)")->rect.y0, rig.text("- The Colossus")->rect.y0);
}

TEST_P(OnEveryDevice, OnlyADrawnBreakBoxBreaksIn) {
    rig.set("t_kript_on=1;kript2=1");
    rig.run_frames(1);
    const Rect box = rig->layout.break_box(1, 1);
    // Tries the whole width at the height of the box, in steps of 3, leaving out the box itself.
    for (double x = 1; x < rig->layout.scene.width; x += 3) {
        // Set again for each press, as the one before may have switched to another partner.
        rig.starter().markakt = 1;
        if (!box.contains({x, box.centre().y})) rig.tap({x, box.centre().y});
    }
    EXPECT_EQ(message(1), 10);
    EXPECT_EQ(message(2), 20);

    if (!rig->layout.terminal) {
        rig.starter().markakt = 2;
        rig.tap(box.centre());
        EXPECT_EQ(message(1), 10) << "Michael is shown, and has no box";
    }

    // With side columns the box is drawn even when another partner is shown, so the test starts
    // from partner 0 and sees that the break-in also switches to Rita.
    rig.starter().markakt = rig->layout.terminal ? 0 : 1;
    rig.run_frames(1);
    rig.tap("Receive");
    EXPECT_EQ(rig.starter().markakt, 1);
    // The unanswered message 10 goes into the history first, followed by the break-in text 360.
    EXPECT_EQ(entries_of(rig.starter().tabhist[1]), (Entries{10, 360}));
}

TEST(Controls, APressThatSwitchesThePartnerChoosesNoAnswer) {
    ScreenRig rig(desktop, chat_story());
    begin_chat(rig);
    for (double x = 1; x < rig->layout.scene.width; x += 3) {
        rig.starter().markakt = 2;
        // Within Michael's own conversation a press may rightly give an answer, so only the part
        // to its left is tried. Partner 0 has no answers in this story, which leaves the whole
        // width free for the second press.
        if (x < rig->layout.conversation(2).x0) rig.tap({x, rig->layout.posy1 - 10});
        rig.starter().markakt = 0;
        rig.tap({x, rig->layout.posy1 - 10});
    }
    EXPECT_TRUE(rig.storage.files.empty());
}

TEST(Controls, KeysSwitchScrollAndQuit) {
    ScreenRig rig(desktop, chat_story());
    begin_chat(rig);
    rig.set("mark2=0;mark4=1;t_warp_on=1");
    // Only 0, 1 and 4 can be reached. Right goes from 1 past 2 and 3 to 4 and stays there at the
    // next press, and left comes back to 1.
    for (const auto& [key, shown] : {std::pair{Key::right, 4}, {Key::right, 4}, {Key::left, 1}}) {
        rig.send(key);
        EXPECT_EQ(rig.starter().markakt, shown);
    }
    // The view is at the bottom already, so this turn is lost instead of being owed. The next two
    // steps and three frames of the held key then make 5 steps of 1080 / 20 = 54, which is 270.
    // Were the first turn counted, it would be 216.
    rig.send(Wheel{-1});
    rig.send(Wheel{2});
    rig.input.held = {Key::up};
    rig.run_frames(3);
    EXPECT_EQ(rig->scroll.scroll_dy, 5 * 1080 / 20);
    rig.input.held = {};
    rig.send(Key::end);
    EXPECT_EQ(rig->scroll.scroll_dy, 0);
    rig.send(Key::space);
    EXPECT_TRUE(rig.starter().warp_on);
    rig.send(Key::escape);
    EXPECT_TRUE(rig.game().stage.has_quit());
}

TEST(Controls, APhoneDragsAndGlidesAndAnswersOnlyAtTheBottom) {
    ScreenRig rig(phone, chat_story());
    begin_chat(rig);
    rig.send(Press{{200, 500}});
    rig.input.pointer.y += 100;
    rig.run_frames(1);
    // One frame takes up only 16 of the 100 that the pointer moved. The glide after the release
    // adds the other 263.5.
    EXPECT_EQ(rig->scroll.scroll_dy, 16);
    rig.send(Release{});
    rig.run_frames(60);
    EXPECT_EQ(rig->scroll.scroll_dy, 16 + 263.5);

    // A single unit above the bottom is enough: "Yes" is still drawn and can be tapped, but it
    // does not answer.
    rig->scroll.scroll_dy = 1;
    rig.run_frames(1);
    rig.tap("Yes");
    EXPECT_TRUE(rig.storage.files.empty());
}

TEST(Controls, ADragOnAHalvedDisplayMovesHalfAsFar) {
    ScreenRig rig({Platform::apk, {1080, 1920}}, chat_story());
    begin_chat(rig);
    rig.send(Press{{200, 500}});
    rig.input.pointer.y += 10;
    rig.run_frames(1);
    EXPECT_EQ(rig->scroll.scroll_dy, 5);
}

struct Menu : testing::Test {
    ScreenRig rig{desktop, chat_story()};

    Menu() {
        begin_chat(rig);
        rig.tap("MENU");
    }
    // Presses the middle of a row, counted from 0 at the top, 20 units left (-1) or right (1) of
    // the centre. The side matters in rows that hold two choices: in row 5 the right half makes
    // the font bigger and the left half smaller.
    void press(int row, int side) {
        const Rect frame = rig->layout.m_ramk;
        rig.tap({frame.centre().x + side * 20, frame.y0 + (row + 0.5) * (rig->layout.m_but_h + 4)});
    }
};

TEST_F(Menu, SettingsSwitchAndLightTheirBoxes) {
    // The settings all start switched on. Pairing a label with its member lets one loop check that
    // each row changes its own setting.
    const std::pair<const char*, bool Starter::*> settings[] = {
        {"SOUND", &Starter::sound_on},
        {"MUSIC", &Starter::music_on},
        {"AUTO-SCROLLING", &Starter::ascroll},
        {"BACKGROUND", &Starter::banim_on},
        {"STOP TIME", &Starter::atstop}};
    for (const auto& [label, setting] : settings) {
        EXPECT_EQ(rig.text(label)->color, rig->style.color_font) << label;
        rig.tap(label);
        EXPECT_FALSE(rig.starter().*setting) << label;
        EXPECT_EQ(rig.text(label)->color, rig->style.color_windows) << label;
    }
    EXPECT_EQ(rig.audio.state, MusicState::stopped);
    rig.tap("MUSIC");
    EXPECT_EQ(rig.audio.music, "music01");
    EXPECT_EQ(rig.audio.state, MusicState::playing);
}

TEST_F(Menu, TheFontStepsWithinItsLimits) {
    const int natural = rig->style.font0.size;
    // The first press gives 4, the second stays at that limit, and the two on the left go down to
    // 3 and 2.
    for (const auto& [side, step] : {std::pair{1, 4}, {1, 4}, {-1, 3}, {-1, 2}}) {
        press(5, side);
        EXPECT_EQ(rig.starter().savesizefont, step);
    }
    EXPECT_LT(rig.text(" (decrease)|   medium")->size, natural);
}

TEST_F(Menu, LockedRowsAndTheLanguageInUseDoNothing) {
    // The left half of row 2 is the language in use, and rows 7 and 8 are still locked. The right
    // half of row 2, pressed below, changes the language and closes the menu.
    for (const int row : {2, 7, 8}) press(row, -1);
    EXPECT_TRUE(rig->menu_on);
    EXPECT_TRUE(rig.storage.files.empty());
    press(2, 1);
    rig.run_frames(1);
    EXPECT_TRUE(rig.text("МЕНЮ"));
    EXPECT_FALSE(rig->menu_on);
}

TEST_F(Menu, TheOtherRowsAct) {
    rig.set("newcicle_on=1;t_delete_on=1");
    rig.tap("RATE");
    EXPECT_EQ(rig.window.opened_page, "https://example.org/page");
    rig.tap("START NEW CYCLE");
    EXPECT_EQ(rig.starter().mapvar.at("replay"), 2);

    rig.tap("MENU");
    rig.tap("DELETE ALL");
    rig.run_frames(1);
    EXPECT_EQ(rig.starter().mapvar.at("replay"), 1);

    rig.tap("MENU");
    // A press outside the menu closes it.
    rig.tap({1, 1000});
    EXPECT_FALSE(rig->menu_on);
    rig.tap("MENU");
    rig.tap("CREDITS");
    rig.run_frames(1);
    // The credits take the next press for themselves, so they have to be closed before MENU can be
    // reached again.
    rig.tap("'Kelvarin' studio");
    rig.run_frames(1);
    rig.tap("MENU");
    rig.tap("QUIT");
    EXPECT_TRUE(rig.game().stage.has_quit());
}

TEST(KnowledgeList, StopsWhereTheScreenEnds) {
    ScreenRig rig({Platform::apk, {960, 300}}, chat_story());
    rig.play();
    // With every piece of knowledge gained, the list is too long for a display 300 high, so it has
    // to end in dots that still fit.
    for (const Knowledge& knowledge : keyshavemap) rig.set(std::string(knowledge.name) + "=1");
    rig.tap(rig->layout.ramk_keys.centre());
    rig.run_frames(1);
    EXPECT_LT(rig.text("...")->rect.y1, 300);
    EXPECT_FALSE(rig.text("- The Solar"));
}

}  // namespace
}  // namespace periapsis
