// A seeded player who taps, drags, types, resizes and leaves at random, through many cycles.

#include <gtest/gtest.h>

#include "engine/moves.h"
#include "screen/conversation_view.h"
#include "screen/header.h"
#include "tests/support/heap.h"
#include "tests/support/screen_rig.h"

namespace periapsis {
namespace {

// The seed is declared first because the rig and the player's own chance are both built from it.
// The same seed therefore plays the same game again.
struct RandomPlay : testing::TestWithParam<std::tuple<Device, int>> {
    std::uint32_t seed = std::get<int>(GetParam());
    ScreenRig rig{std::get<Device>(GetParam()), real_story(), seed};
    Random random{seed};
    int answers = 0;
    int break_ins = 0;
    int restarts = 0;

    // There is no messenger while another screen is up, as after a new cycle. Runs frames until it
    // is back, and counts the whole absence as one restart. The other helpers use the messenger
    // unchecked, so this has to come before them.
    void settle() {
        if (rig.messenger() == nullptr) ++restarts;
        while (rig.messenger() == nullptr) rig.run_frames(1);
    }

    // Reaches 5 units beyond each edge, so that presses outside the scene are tried too.
    Point anywhere() {
        const Size scene = rig->layout.scene;
        return {static_cast<double>(random.between(-5, scene.width + 5)),
                static_cast<double>(random.between(-5, scene.height + 5))};
    }

    void answer_somebody() {
        const int who = random.between(0, persons - 1);
        const int count = static_cast<int>(offered_answers(rig.starter(), who).size());
        // An open menu or popup would take the press, and a partner without answers has no button
        // to hit.
        if (count == 0 || rig->menu_on || rig->window) return;
        if (who != rig.starter().markakt) {
            // Only switches to the partner. An answer has to wait until a later move picks the
            // same one.
            return rig.tap(rig->layout.cell(who, rig.starter().markakt).centre());
        }
        // Answers work only at the bottom of the conversation, and an earlier move may have
        // scrolled away.
        rig->scroll.show_newest();
        const Rect row = answer_row(*rig.messenger());
        rig.tap(rig->layout.answer_button(row, random.between(0, count - 1), count).centre());
        ++answers;
    }

    void break_in_somewhere() {
        const auto box = break_box(*rig.messenger(), random.between(1, persons - 1));
        // Nothing comes back when this partner has no break box on the screen at the moment.
        if (!box) return;
        rig.tap(box->centre());
        ++break_ins;
    }

    void use_menu() {
        rig.tap(rig->layout.ramk_timer.centre());
        // The press before this may have led away from the main screen, and the layout is read
        // from it next.
        settle();
        const Rect menu = rig->layout.m_ramk;
        rig.tap({menu.centre().x + random.between(-50, 50),
                 menu.y0 + menu.height() * random.between(0, 100) / 100});
    }

    // Leaving the game writes the save, which is then read back from the storage.
    std::string saved() {
        rig.game().stage.leave();
        return rig.storage.files.at(std::string(save_name));
    }

    void reopen() {
        // A start reads Arhat's mark, and the browser forgets the history.
        Starter& starter = rig.starter();
        starter.tabmark[0].unread = false;
        if (starter.globals.platform == Platform::html5) starter.tabhist = {};
        for (Person& person : starter.tabmark) person.label.clear();
        markscr(starter.tabmark, starter.globals.lang);

        const std::string before = saved();
        rig.clock.pass(-Instant(1000));  // Takes back the frames of the launch: no second passes.
        rig.play();
        Ini after(saved());
        // The time of saving is the one value that may differ, so the old one is put back before
        // the texts are compared.
        after.write("option", "time", *Ini(before).read("option", "time"));
        ASSERT_EQ(after.text(), before);

        // The second start comes after an absence of up to 3000 seconds. It is not compared, as
        // play simply goes on from there.
        rig.clock.pass(std::chrono::seconds(random.between(0, 3000)));
        rig.play();
    }

    // Picks a move by limits that add up to 1000. A roll of 160 to 599 answers somebody, which is
    // 44 in 100, while 0 and 1 reopen the game, which is 2 in 1000.
    void act() {
        const int roll = random.between(0, 999);
        if (roll < 2) return reopen();
        if (roll < 4) return std::swap(rig.window.size.width, rig.window.size.height);
        if (roll < 10) return break_in_somewhere();
        if (roll < 14) return use_menu();
        if (roll < 40) return rig.send(Wheel{static_cast<double>(random.between(-9, 9))});
        if (roll < 60) return rig.send(random.between(0, 1) == 0 ? Key::left : Key::right);
        // Sent without a release, so later moves also happen during a drag.
        if (roll < 80) return rig.send(Press{anywhere()});
        if (roll < 160) return rig.tap(anywhere());
        if (roll < 600) return answer_somebody();
        // Space is a switch, so it is sent only while the warp is off. Otherwise this move just
        // lets time pass.
        if (!rig.starter().warp_on) rig.send(Key::space);
    }

    void check() {
        const Starter& starter = rig.starter();
        for (int who = 0; who < persons; ++who) {
            for (const Entry number : starter.tabakt[who].filled()) {
                // The filled slots hold one message in front and answers behind it, and all of
                // them belong to the partner in whose slots they are.
                const bool in_front = number == starter.tabakt[who].message();
                ASSERT_EQ(starter.tabtxt[number].cat, in_front ? Kind::txt : Kind::but) << number;
                ASSERT_EQ(starter.tabtxt[number].ob, who) << number;
            }
        }
        for (const Shape& shape : rig.frame.shapes) {
            const auto* line = std::get_if<TextShape>(&shape);
            // An @ on the screen would be a variable that was not replaced by its value, such as
            // the one in "@replay@".
            ASSERT_TRUE(line == nullptr || line->text.find('@') == std::string::npos) << line->text;
        }
    }

    void play(int moves) {
        // A failed ASSERT leaves only the function it stands in, so the loop has to look for
        // failures itself.
        for (; moves > 0 && !HasFailure(); --moves) {
            act();
            for (int frame = 0; frame < 4; ++frame) {
                settle();
                check();
                rig.run_frames(1);
            }
            settle();
        }
    }
};

TEST_P(RandomPlay, KeepsTheGameSound) {
    // Chance alone would take years to get this far.
    rig.play();
    rig.set("mark1=1;mark2=1;mark3=1;mark4=1;t_kript_on=1");
    for (const Knowledge& knowledge : keyshavemap) rig.set(std::string(knowledge.name) + "=1");
    // The two seeds thus start differently, as only the even one also gets point_return_2.
    rig.set(seed % 2 == 0 ? "point_return_2=1;newcicle=1" : "newcicle=1");

    play(30'000);
    EXPECT_EQ(rig.errors.str(), "");
    // These lower limits show that the player really got somewhere, as a run stuck on one screen
    // would pass the other checks.
    EXPECT_GT(answers, 100);
    EXPECT_GT(break_ins, 0);
    EXPECT_GT(restarts, 0);
    EXPECT_GT(rig.starter().mapvar.at("replay"), 4);
}

// Three devices with two seeds make six games. Each has 30,000 moves of at least 4 frames, so
// 120,000 frames or more.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay,
                         testing::Combine(testing::Values(desktop, phone, browser),
                                          testing::Values(1, 2)),
                         [](const auto& test) {
                             return testing::PrintToString(std::get<Device>(test.param)) + '_' +
                                    std::to_string(std::get<int>(test.param));
                         });

TEST(LongPlay, OnlyTheHistoryGrows) {
    ScreenRig rig(desktop);
    rig.play();
    rig.set("mark1=1;mark2=1;mark3=1;mark4=1");
    const auto play_cycles = [&](int cycles) {
        for (; cycles > 0; --cycles) {
            rig.set("newcicle=1");
            for (int frame = 0; frame < 600; ++frame) {
                // The partners take turns frame by frame, and the first answer on offer is given,
                // so the cycles are played without chance in the choices.
                const auto answers = offered_answers(rig.starter(), frame % persons);
                if (!answers.empty()) give_answer(rig.starter(), answers.front());
                rig.starter().warp_on = true;
                rig.run_frames(1);
            }
        }
        return static_cast<double>(heap_in_use());
    };
    // A full cache of lines or a screen of particles is within the tolerance; ten bytes a frame is
    // not.
    const double settled = play_cycles(10);
    // 60 cycles of 600 frames are 36,000 frames. Ten bytes lost in each would make 360,000, which
    // is over the limit.
    EXPECT_LT(play_cycles(60), settled + 300'000);
}

}  // namespace
}  // namespace periapsis
