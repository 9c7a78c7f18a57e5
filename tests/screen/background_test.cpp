/*
 * Checks how loud a text counts and where the background glows while the game sweeps, waits or
 * plays a voice. The screen tests run the small story for a number of frames and compare counts of
 * lit cells, so they pin no exact pattern.
 */
#include <gtest/gtest.h>

#include "tests/screen/chat_rig.h"

namespace periapsis {
namespace {

/// How many cells glow between two x.
int lit(const Frame& frame, double from, double to) {
    int count = 0;
    for (int cell = 0; cell < static_cast<int>(frame.glow.levels.size()); ++cell) {
        // The levels lie row by row, so the remainder is the column, and the pitch turns it into
        // the cell's left edge. A cell at `from` counts, one at `to` does not.
        const int x = cell % frame.glow.cells.width * Glow::pitch;
        if (frame.glow.levels[cell] > 0 && x >= from && x < to) ++count;
    }
    return count;
}

TEST(Background, CapitalsAndExclamationsAreLoud) {
    EXPECT_EQ(loudness("Тихо и ёмко"), 0);
    // Brackets bring the result to 0 in spite of the capitals and the exclamation mark.
    EXPECT_EQ(loudness("[ALARM!]"), 0);
    EXPECT_EQ(loudness("ПОМОГИ!"), 1);
    EXPECT_DOUBLE_EQ(loudness("Oh NO, help!"), (3 * 2 + 2) / 10.0);
}

TEST(Background, SweepsAtTheStartAndThenWalksOnlyWhileAnAnswerIsAwaited) {
    ScreenRig rig(phone, chat_story());
    rig.play();
    rig.run_frames(10);
    EXPECT_GT(lit(rig.frame, 0, 480), 600);
    rig.run_frames(150);
    EXPECT_EQ(rig.starter().partfix, Drift::wander);
    EXPECT_EQ(lit(rig.frame, 0, 480), 0);

    nextscr(rig.starter(), Cause::select, 1);
    rig.run_frames(150);
    // Taken before music1 is set, as the measure for the last comparison.
    const int waiting = lit(rig.frame, 0, 480);
    EXPECT_GT(waiting, 0);
    rig.set("music1=1");
    rig.run_frames(150);
    EXPECT_GT(lit(rig.frame, 0, 480), 2 * waiting);
}

TEST(Background, BesideTheConversationOnlyTheVoicesShow) {
    ScreenRig rig(desktop, chat_story());
    begin_chat(rig);
    rig.set("music1=1");
    rig.run_frames(200);
    const auto in_column = [&](int who) {
        // Rita is the partner shown, so these are the side columns of the others.
        return lit(rig.frame, rig->layout.cell(who, 1).x0, rig->layout.cell(who, 1).x1);
    };
    EXPECT_GT(in_column(2), 4 * in_column(3)) << "Alice is mere static";
    EXPECT_LT(in_column(2), 200);
}

}  // namespace
}  // namespace periapsis
