// The tick, the frame step, the catch-up at a start, and the loop.

#include <gtest/gtest.h>

#include <set>

#include "engine/cycles.h"
#include "engine/dispatch.h"
#include "engine/frame.h"
#include "engine/saving.h"
#include "tests/support/headless_game.h"
#include "tests/support/stories.h"

namespace periapsis {
namespace {

// Shared by the tests and built once. Entry 1 is busy for 30 seconds and then leads to message 2;
// entry 3 is busy as long but leads to the answer 4 as well, which is where a catch-up has to
// stop. Entry 1301 adds to test1, which is how a test sees that it has run.
const Story& quiet_story() {
    static const Story story = tiny_story({
        {0, "txt0", "-", "", "mark0=1;mark1=1"},
        {1, "txt1", "Busy", "2", "", 30},
        {2, "txt1", "Back"},
        {3, "txt1", "Busy", "2,4", "", 30},
        {4, "but1", "Answer"},
        {1301, "txt0", "-", "", "test1=+"},
    });
    return story;
}

struct Time : testing::Test {
    HeadlessGame game{quiet_story()};

    // The timer counts down, so the seconds gone are what it lacks of time5full.
    int seconds_gone() { return time5full - game->tabtimer[timer::station].seconds; }
};

// Each row gets a fresh game and one second, after which test1 tells whether entry 1301 came. The
// limit for timer8 lies between 421, which lets the offer come, and 420, which holds it back. With
// t_kript_on the offer waits until attempts are at 0 or below, or until kript1 to kript4 are all
// 1; three of them are not enough.
TEST(Offer, ComesOnlyWhenNothingIsLeftToDo) {
    const std::pair<const char*, bool> cases[] = {
        {"", true},
        {"t_time_on=0", false},
        {"timer2=50", false},
        {"timer8=421", true},
        {"timer8=420", false},
        {"timer5=420", false},
        {"timer17=10", true},
        {"timer11=1", false},  // Armed with no seconds, it stands for ever.
        {"t_kript_on=1", false},
        {"t_kript_on=1;attempts=0", true},
        {"t_kript_on=1;attempts=-1", true},
        {"t_kript_on=1;kript1=1;kript2=1;kript3=1", false},
        {"t_kript_on=1;kript1=1;kript2=1;kript3=1;kript4=1", true},
    };
    for (const auto& [assignments, offered] : cases) {
        HeadlessGame game(quiet_story());
        // Set before the row's own assignments, so that a row can switch it off again.
        game.set("t_time_on=1");
        game.set(assignments);
        game.run_seconds(1);
        EXPECT_EQ(game.value("test1"), offered ? 1 : 0) << assignments;
    }
}

// The five minutes count as one second, and the rest of the 29 frames do not make up another. With
// warp_on, the next 30 frames count as thirty seconds, hence 1 + 30 = 31. The size checks come to
// 31 too, so accelerated seconds are checked like ordinary ones.
TEST_F(Time, AStallCountsAsOneSecondAndTheAcceleratorAsThirty) {
    game.clock.pass(std::chrono::minutes(5));
    game.run_frames(29);
    EXPECT_EQ(seconds_gone(), 1);
    game->warp_on = true;
    game.run_frames(30);
    EXPECT_EQ(seconds_gone(), 31);
    EXPECT_EQ(game.size_checks, 31);
}

// The steps are called directly and the test moves no clock, yet 61 of them take three seconds off
// timer5.
TEST(BrowserTime, CountsFramesWhateverTheClockSays) {
    HeadlessGame game(quiet_story(), {.platform = Platform::html5});
    for (int frame = 0; frame < 61; ++frame) main_step(game.starter());
    EXPECT_EQ(game.value("timer5"), time5full - 3);
    EXPECT_EQ(game.size_checks, 0);
}

// graviset is the goal and gravitation follows it: nine seconds must not be enough, and the tenth
// must do. Goal 0 comes first because the game starts with gravity on; the second pass sets out
// from the state the first one leaves.
TEST_F(Time, GravityTakesTenSecondsEitherWay) {
    for (const int goal : {0, 1}) {
        game->graviset = goal == 1;
        game.run_seconds(9);
        EXPECT_NE(game.value("gravitation"), goal);
        game.run_seconds(1);
        EXPECT_EQ(game.value("gravitation"), goal);
    }
}

// A stopped theme is followed by the other one within a single frame. With music_on false, a start
// leaves the music paused, not stopped.
TEST_F(Time, TheThemesTakeTurns) {
    EXPECT_EQ(game.audio.state, MusicState::playing);
    for (const char* next : {"music02", "music01", "music02"}) {
        game.set("music1=1");
        game.audio.stop_music();
        game.run_frames(1);
        EXPECT_EQ(game.audio.music, next);
        EXPECT_EQ(game->partfix, Drift::wander);
    }
    game->music_on = false;
    game.reopen(0);
    game.run_frames(1);
    EXPECT_EQ(game.audio.state, MusicState::paused);
}

// After 100 seconds away, entry 1 lets them all be replayed, while entry 3 ends the replay at 30,
// when its answer is offered. The row with timer5=0 expects a full clock and no message, because
// such a start goes into a new cycle. The longest absence that stays within the cycle is time5full
// - 1, which leaves one second on timer5.
TEST(CatchUp, ReplaysTheSecondsAwayUpToTheFirstAnswer) {
    struct Case {
        const char* what;
        Entry busy_with;
        const char* assignments;
        int away, replayed;
    };
    for (const Case& each :
         {Case{"all of them", 1, "", 100, 100}, Case{"an answer", 3, "", 100, 30},
          Case{"a clock set back", 1, "", -100, 0}, Case{"after the end", 1, "timer5=0", 100, 0},
          Case{"the longest", 1, "", time5full - 1, time5full - 1}}) {
        HeadlessGame game(quiet_story());
        game.clock.pass(Instant(777));
        game.set(each.assignments);
        nextscr(game.starter(), Cause::select, each.busy_with);
        game.reopen(each.away);
        EXPECT_EQ(game.value("timer5"), time5full - each.replayed) << each.what;
        EXPECT_EQ(game->tabakt[1].message(), each.replayed > 0 ? 2 : entry::none) << each.what;
    }
}

// An absence of time5full, one second more than the longest catch-up above, ends in the second
// cycle with a full clock. In the open game two seconds take timer5 from 2 to 0, and the second
// that reaches 0 also takes one off the renewed timer8.
TEST_F(Time, TheStationFallsWhetherTheGameIsOpenOrNot) {
    game.reopen(time5full);
    EXPECT_EQ(game.value("replay"), 2);
    EXPECT_EQ(seconds_gone(), 0);

    game.set("timer5=2");
    game.run_seconds(2);
    EXPECT_EQ(game.value("replay"), 3);
    EXPECT_EQ(game.value("timer8"), time8full - 1) << "the tick goes on in the new table";
}

struct Cycle : testing::Test {
    HeadlessGame game{real_story()};
};

// koloss and peccavi outlast the cycle, while attempts, codes, places and timers go back to their
// starting values. mark2 is given and taken away again beforehand, and its partner still comes
// back shown and unread.
TEST_F(Cycle, TakesBackAllButKnowledge) {
    game.set(
        "mark1=1;mark2=1;mark2=0;deadcod1=1;koloss=1;peccavi=1;attempts=0;anistep2=0;"
        "handcod2=1;location2=9;graviset=0;m_akt=2");
    // Read before the cycle, because the expected value is the opposite stance, 1 - stance, and
    // not a fixed number.
    const double stance = game.value("zombi_hand");
    newciclescr(game.starter());

    for (const auto& [operand, value] : std::map<std::string, double>{{"replay", 2},
                                                                      {"koloss", 1},
                                                                      {"peccavi", 1},
                                                                      {"rita_deads", 1},
                                                                      {"attempts", 3},
                                                                      {"deadcod1", -1},
                                                                      {"handcod2", -1},
                                                                      {"location2", 5},
                                                                      {"graviset", 1},
                                                                      {"timer12", 45},
                                                                      {"zombi_hand", 1 - stance}}) {
        EXPECT_EQ(game.value(operand), value) << operand;
    }
    EXPECT_EQ(game->tabanima[2].step, 3);
    EXPECT_EQ(game->markakt, 0);
    EXPECT_TRUE(game->tabmark[2].is_shown() && game->tabmark[2].unread && game->t_warp_on);
    EXPECT_EQ(entries_of(game->tabhist[1]), Entries{231});
    EXPECT_EQ(filled(game->tabakt[1]), Entries{66});
    EXPECT_EQ(filled(game->tabakt[4]), Entries{}) << "never reached";

    newciclescr(game.starter());
    EXPECT_EQ(entries_of(game->tabhist[0]), Entries{355}) << "the notice still stood";
    EXPECT_EQ(filled(game->tabakt[0]), Entries{358});
}

// mark1 is needed because without it a new cycle is a new game. The set keeps a combination once
// however often it is drawn, so its size must reach 2 * 2 * 3 = 12. If the chances are even, 200
// cycles miss one of the twelve less than once in a million runs.
TEST_F(Cycle, DrawsItsChancesAnew) {
    game.set("mark1=1");
    std::set<std::array<double, 3>> draws;
    for (int cycle = 0; cycle < 200; ++cycle) {
        newciclescr(game.starter());
        draws.insert({game.value("vector_true_rita"), game.value("rock_surf"),
                      game.value("jungle_amphibian")});
    }
    EXPECT_EQ(draws.size(), 2U * 2 * 3);
}

TEST_F(Time, AStartReadsOnlyTheShownPartnersMark) {
    for (Person& person : game->tabmark) person.unread = true;
    game.reopen(0);
    EXPECT_FALSE(game->tabmark[0].unread);
    EXPECT_TRUE(game->tabmark[1].unread);
}

// With one knowledge the cycle clears the return point and timer5 stands at 21600 seconds, six
// hours. The point is therefore set again for the second cycle, but red_amphibian is not: it has
// to outlast the first one. With both, the cycle starts at 5400 seconds, an hour and a half.
TEST_F(Cycle, TheReturnPointNeedsBothKnowledges) {
    game.set("mark1=1;mark4=1;point_return_2=1;red_amphibian=1");
    newciclescr(game.starter());
    EXPECT_EQ(game.value("point_return_2"), 0);
    EXPECT_EQ(game.value("timer5"), 21600);

    game.set("point_return_2=1;mikle_love_alice=1");
    newciclescr(game.starter());
    for (const auto& [operand, value] : std::map<std::string, double>{{"timer5", 5400},
                                                                      {"timer13", 0},
                                                                      {"timer16", 30},
                                                                      {"gravitation", 0},
                                                                      {"graviset", 0},
                                                                      {"trust_rita", 1},
                                                                      {"dresscod3", 7},
                                                                      {"location4", 3}}) {
        EXPECT_EQ(game.value(operand), value) << operand;
    }
    EXPECT_EQ(filled(game->tabakt[4]), Entries{1167});
}

// mark1 is not set, so even koloss is lost. The save made between the call and settle must not
// carry the old state into the new game. The first start and the restart make the two scenes
// begun.
TEST_F(Cycle, BeforeRitaIsReachedItIsANewGame) {
    game.set("koloss=1");
    newciclescr(game.starter());
    savescr(game.starter());  // As a size check or an exit in the same frame would.
    game.settle();
    EXPECT_EQ(game.scenes_begun, 2);
    EXPECT_EQ(game.value("koloss"), 0);
    EXPECT_EQ(game.value("replay"), 1);
}

}  // namespace
}  // namespace periapsis
