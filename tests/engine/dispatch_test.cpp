/*
 * Drives nextscr with a small story and checks what it leaves in a partner's slots and history,
 * how typing and delays hand on to the next entry, and when the accelerator stops. The tests
 * select an entry, let frames or seconds pass, and read the state of partner 1. Order matters
 * within a test, since the state carries over from one select to the next.
 */
#include "engine/dispatch.h"

#include <gtest/gtest.h>

#include "engine/typing.h"
#include "tests/support/headless_game.h"
#include "tests/support/stories.h"

namespace periapsis {
namespace {

// The story has to be declared before the game, which is built from it. A row gives the number,
// speaker, text, link, varset, timer and short text.
struct Dispatch : testing::Test {
    Story story = tiny_story({
        {1, "txt1", "Hm, well?", "", "", 0, "Well?"},
        {2, "but1", "Reply", "5"},
        {3, "but1", "Other"},
        {5, "txt1", "Two words.", "6"},
        {6, "txt1", "Wait", "1", "test1=1", 3},
        {7, "txt1", "- Fleeting", "2,3"},
        {8, "txt1", "[Заметка в три слова]"},
        {9, "txt1", "Story", "3", "", 3},
        {10, "txt1", "-", "1,2?test2=0:,3/;?koloss=1:,2/,T;", "test2=1"},
        {11, "txt0", "-", "1,2,3,2,3,2"},
        {12, "txt0", "-", "7"},
        {13, "txt0", "-", "5"},
        {227, "txt1", "[Dead]"},
        {316, "but1", "?", "tip"},
    });
    HeadlessGame game{story};

    void select(Entry number) { nextscr(game.starter(), Cause::select, number); }
    Entries slots() { return filled(game->tabakt[1]); }
    Entries history() { return entries_of(game->tabhist[1]); }
    std::string typed() { return typed_text(game.starter(), 1); }
};

// On the first pass test2 is still 0 and koloss is not 1, so the link reads 1,2 then ,3 then ,T,
// and T becomes entry 316. Only then does the varset set test2 to 1, so the second pass drops the
// 3 and takes ,2 instead.
TEST_F(Dispatch, ALinkSeesTheStateBeforeItsOwnAssignments) {
    select(10);
    EXPECT_EQ(slots(), (Entries{1, 2, 3, 316}));
    game.set("koloss=1");
    select(10);
    EXPECT_EQ(slots(), (Entries{1, 2, 2}));
}

TEST_F(Dispatch, ATipOnlyOpensItsNotice) {
    select(10);
    select(316);
    EXPECT_EQ(game.gate_notices, 1);
    EXPECT_EQ(slots(), (Entries{1, 2, 3, 316}));
}

// The link names message 1 and five answers; a message and four answers fill the slots. Repeated
// answers are kept.
TEST_F(Dispatch, TheFifthAnswerIsDropped) {
    select(11);
    EXPECT_EQ(slots(), (Entries{1, 2, 3, 2, 3}));
}

// The second reading of message 1 enters the history as brief, but the repeated answer 2 stays
// full.
TEST_F(Dispatch, WhatHasBeenReadComesBackShort) {
    select(11);
    select(2);
    EXPECT_EQ(slots(), Entries{5});
    select(11);
    select(2);
    const History expected{{1, Column::full},
                           {2, Column::full},
                           {5, Column::full},
                           {1, Column::brief},
                           {2, Column::full}};
    EXPECT_EQ(game->tabhist[1], expected);
    EXPECT_EQ(game->tabtxt[1].wording.txt, "Hm, well? ");
}

// The two seconds let 7 finish typing, which is what brings its answers 2 and 3. The history ends
// up with 5 alone: neither asking of 7 leaves a trace.
TEST_F(Dispatch, AMessageOrADeathSweepsAwayAFleetingQuestion) {
    const auto ask = [&] {
        select(12);
        game.run_seconds(2);
        ASSERT_EQ(slots(), (Entries{7, 2, 3}));
    };
    ask();
    select(13);
    EXPECT_EQ(slots(), Entries{5});
    ask();
    game.set("deadcod1=1");
    EXPECT_EQ(slots(), Entries{227});
    EXPECT_EQ(history(), Entries{5});
}

// Entry 9 holds its answer back for 3 seconds, and meanwhile 7 takes the slots. When the delay is
// over, 9 returns together with 3.
TEST_F(Dispatch, AnswersThatComeAfterADelayBringTheirMessageBack) {
    select(9);
    select(12);
    game.run_seconds(9);
    EXPECT_EQ(slots(), (Entries{9, 3}));
}

// Entry 13 brings a plain message, which stops the accelerator only with atstop set. Entry 12
// brings the fleeting 7, which lets it run on, and 11 brings answers at once, which stop it even
// without atstop.
TEST_F(Dispatch, ArrivalsStopTheAccelerator) {
    struct Case {
        Entry cause;
        bool atstop, runs_on;
    };
    for (const Case each : {Case{13, true, false}, Case{13, false, true}, Case{12, true, true},
                            Case{11, false, false}}) {
        game->warp_on = true;
        game->atstop = each.atstop;
        select(each.cause);
        EXPECT_EQ(game->warp_on, each.runs_on) << each.cause;
    }
}

TEST_F(Dispatch, UnreadMarksComeWithTheClockAndTheViewHoldsOnlyWhenAsked) {
    select(11);
    EXPECT_FALSE(game->tabmark[1].unread);
    game.set("t_time_on=1");
    game->ascroll = false;
    select(11);
    EXPECT_TRUE(game->tabmark[1].unread);
    EXPECT_EQ(game.views_held, 0);
    game.set("m_akt=1");
    select(11);
    EXPECT_EQ(game.views_held, 2);
}

// The words appear on frames 1 and 4, three frames apart, and the follow-up arrives on frame 22,
// eighteen frames after the last word.
TEST_F(Dispatch, TypingGoesWordByWordAndThenHandsOn) {
    select(13);
    game.run_frames(1);
    EXPECT_EQ(typed(), "Two ");
    game.run_frames(2);
    EXPECT_EQ(typed(), "Two ");
    game.run_frames(1);
    EXPECT_EQ(typed(), "Two words.");
    game.run_frames(6 * 3 - 1);  // The pause after a full stop.
    EXPECT_EQ(slots(), Entries{5});
    game.run_frames(1);
    EXPECT_EQ(slots(), Entries{6});
}

TEST_F(Dispatch, ADelayHoldsBackFollowUpsAndAssignments) {
    select(6);
    game.run_seconds(2);
    EXPECT_EQ(game.value("test1"), 0);
    game.run_seconds(1);
    EXPECT_EQ(game.value("test1"), 1);
    EXPECT_EQ(slots(), Entries{1});
}

TEST_F(Dispatch, NoticesAndAcceleratedMessagesAppearWhole) {
    show_message(game.starter(), 1, 8);
    game.run_frames(1);
    EXPECT_EQ(typed(), "[Заметка в три слова] ");
    select(11);
    // Set after the select, because the arrival of a message with answers would switch it off
    // again.
    game->warp_on = true;
    game.run_frames(3);
    EXPECT_EQ(typed(), "Hm, well? ");
}

TEST_F(Dispatch, TheEndOfAllTypingClicksOnceButNotAtTheStart) {
    game.run_seconds(1);
    EXPECT_TRUE(game.audio.times_played.empty());
    select(11);
    game.run_seconds(5);
    EXPECT_EQ(game.audio.times_played["click_persons"], 1);
    EXPECT_EQ(slots().front(), 1) << "a message with answers beside it waits for the player";
}

}  // namespace
}  // namespace periapsis
