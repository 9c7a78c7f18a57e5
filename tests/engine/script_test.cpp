/*
 * Exercises the small language of the story's fields: clauses that choose a branch, texts with
 * variables between @ signs, and lists of assignments. Most tests run assignments through game.set
 * and then read variables or the state of a partner, since assigning to some names has effects
 * beyond storing a number, such as a notice, a timer, a death or a change of music. Each test
 * starts from a fresh game on the real story.
 */
#include "engine/script.h"

#include <gtest/gtest.h>

#include "engine/dispatch.h"
#include "engine/interface_texts.h"
#include "engine/number_text.h"
#include "tests/support/headless_game.h"
#include "tests/support/stories.h"

namespace periapsis {
namespace {

struct Script : testing::Test {
    HeadlessGame game{real_story()};
};

// A clause is a condition, a colon, the branch taken when it holds, a slash and the other branch.
// With replay at 1, "<4" yields "70,71", commas included, and ">1" yields the empty second branch.
// The right side may be a variable, as in test1=test2. An unknown name equals nothing, so nobody=0
// fails and nobody!0 holds.
TEST_F(Script, ClausesChooseTheirBranch) {
    game.set("mark2=1;mark2=0;test1=3;test2=3;graviset=0");
    const std::pair<const char*, const char*> clauses[] = {
        {"?replay<4:70,71/73", "70,71"}, {"?replay>1:70/", ""},
        {"?mark2=0:,76/none", "none"},  // Access counts, not visibility.
        {"?test1=test2:a/b", "a"},       {"?timer8>599:a/b", "a"},
        {"?handcod2!-1:a/b", "b"},       {"?dresscod3=4:a/b", "a"},
        {"?location4=20:a/b", "a"},      {"?deadcod1=-1:a/b", "a"},
        {"?graviset=0:a/b", "a"},        {"?t_kript_on=1:a/b", "b"},
        {"?nobody=0:a/b", "b"},          {"?nobody!0:a/b", "a"},
        {"?timer20>-1:a/b", "b"},
    };
    for (const auto& [clause, branch] : clauses) {
        EXPECT_EQ(comscr(game.starter(), clause), branch) << clause;
    }
}

// A name that is no variable for display becomes @error@, and a lone @ stays as it is. Three
// seconds off six hours give 5:59:57.
TEST_F(Script, FieldsShowVariablesAndClocks) {
    game.set("graviset=0");
    game.run_seconds(3);
    EXPECT_EQ(dtxts(game.starter(), "@replay@: @gravitation@ g, @timer5@, @mark1@, a@b"),
              "1: 0.7 g, 5:59:57, @error@, a@b");
}

TEST(Numbers, ReadBackAsTheyWereWritten) {
    const std::pair<double, const char*> numbers[] = {{0, "0"},
                                                      {-1, "-1"},
                                                      {0.99, "0.99"},
                                                      {-0.05, "-0.05"},
                                                      {20833.3333449074, "20833.3333449074"}};
    for (const auto& [number, text] : numbers) {
        EXPECT_EQ(number_text(number), text);
        EXPECT_EQ(itsreal(text), number);
    }
    // Eleven nines after the point round up to 1, while the ten decimals of 20833.3333449074
    // survive.
    EXPECT_EQ(number_text(0.99999999999), "1");
    for (const char* text :
         {"", "-", ".", "1-", "1.2.3", "1,5", "1e3", "nan", "9999999999999999999"}) {
        EXPECT_FALSE(itsreal(text)) << text;
    }
}

// A bare + adds one and +25 adds 25, so those_aa goes from 0 to 1 to 26, and a bare - takes
// attempts from 3 to 2. But -1 is a plain value, so handcod4 becomes -1 and not 2. The clauses at
// the end already see these results. Assigning to the unknown nobody adds no variable, so the
// count stays at 122.
TEST_F(Script, AssignmentsRunFromLeftToRight) {
    game.set(
        "those_aa=+;those_aa=+25;attempts=-;handcod4=3;handcod4=-1;nobody=1;"
        "?those_aa=26:test1=attempts/;?those_aa<2:test2=1/test2=4;");
    EXPECT_EQ(game.value("those_aa"), 26);
    EXPECT_EQ(game.value("handcod4"), -1);
    EXPECT_EQ(game.value("test1"), 2);
    EXPECT_EQ(game.value("test2"), 4);
    EXPECT_EQ(game->mapvar.size(), 122U);
}

// After 150 frames the first notice has died down, so a second one would show as a t_keys_txt_warm
// above 0.
TEST_F(Script, AKnowledgeIsAnnouncedOnlyOnce) {
    game.set("koloss=1");
    EXPECT_EQ(game->t_keys_txt, find_knowledge("koloss")->description.eng);
    EXPECT_TRUE(game->t_keys_on);
    EXPECT_EQ(game.value("new_dialogs"), 1);
    game.run_frames(150);
    game.set("koloss=1");
    EXPECT_EQ(game->t_keys_txt_warm, 0);
    EXPECT_EQ(game->curkeys, 1);
    EXPECT_EQ(game->openlist, std::vector{find_knowledge("koloss")});
}

// The keys are set out of order, so it is their number that completes the set. This notice uses
// t_keys_txt as well but leaves t_keys_on false.
TEST_F(Script, TheFourthCryptoKeyCompletesTheSet) {
    game.set("kript1=1;kript4=1;kript2=1");
    EXPECT_EQ(game->t_keys_txt, txt_kript_have.eng);
    game.set("kript3=1");
    EXPECT_EQ(game->t_keys_txt, txt_kript_have_full.eng);
    EXPECT_EQ(game->curkript, 4);
    EXPECT_FALSE(game->t_keys_on);
}

// timer7 runs for 10 seconds, rests for 10 and runs for 1 more, so it loses 11 and shows 349.
// timer14 runs throughout and goes from 120 to 99.
TEST_F(Script, AStoppedTimerKeepsItsSeconds) {
    game.set("timer7=1;timer14=120");
    game.run_seconds(10);
    game.set("timer7=0");
    game.run_seconds(10);
    game.set("timer7=1");
    game.run_seconds(1);
    EXPECT_EQ(game.value("timer7"), 349);
    EXPECT_EQ(game.value("timer14"), 99);
}

// Clearing the mark and setting it again restores access, but the label shrinks to [+] and the
// history is gone.
TEST_F(Script, WhoeverHangsUpStaysAway) {
    game.set("mark1=1;dresscod1=2;handcod1=1");
    EXPECT_EQ(game->tabmark[1].label, "Rita#is in a uniform#with a knife");
    histscr(game.starter(), 66);
    game.set("mark1=0;mark1=1");
    EXPECT_EQ(game->tabmark[1].label, "[+]");
    EXPECT_TRUE(game->tabmark[1].access);
    EXPECT_TRUE(game->tabhist[1].empty());
}

// Setting deadcod1 twice counts one death. The waiting answers give way to entry 227, and the fade
// takes exactly 99 frames.
TEST_F(Script, ADeathIsCountedOnceAndFadesToNothing) {
    game.set("mark1=1");
    nextscr(game.starter(), Cause::timer, 142);  // Into the nightmare, with answers waiting.
    game.set("deadcod1=1;deadcod1=1");
    EXPECT_EQ(filled(game->tabakt[1]), Entries{227});
    EXPECT_EQ(entries_of(game->tabhist[1]), (Entries{142, 143}));
    EXPECT_EQ(game.value("rita_deads"), 1);
    EXPECT_EQ(game.value("nightmare_dead"), 1);
    EXPECT_EQ(game.value("rita_on_nightmare"), 0);
    game.run_frames(98);
    EXPECT_GT(game->tabmark[1].visibility, 0);
    game.run_frames(1);
    EXPECT_EQ(game->tabmark[1].visibility, 0);
}

// With the music off the audio stays on music01, yet the assignment still stops the accelerator
// and sets the drift to fall.
TEST_F(Script, DangerStopsTheAcceleratorEvenInSilence) {
    game.set("music1=1");
    EXPECT_EQ(game.audio.music, "music1");
    game.set("music0=1");
    game->music_on = false;
    game->warp_on = true;
    game.set("music1=1");
    EXPECT_EQ(game.audio.music, "music01");
    EXPECT_FALSE(game->warp_on);
    EXPECT_EQ(game->partfix, Drift::fall);
}

}  // namespace
}  // namespace periapsis
