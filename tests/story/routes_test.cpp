// Plays every script of tests/routes in both languages.

#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "tests/playthrough/route.h"
#include "tests/support/stories.h"

namespace periapsis {
namespace {

using testing::HasSubstr;

TEST(Routes, AllHoldAndBetweenThemFindEveryKnowledge) {
    const auto routes = read_files(PERIAPSIS_SOURCE_DIR "/tests/routes", ".route");
    // The set holds views and outlives each game, so the knowledge names must live longer than the
    // game that opened them.
    std::set<std::string_view> found;
    for (const TextFile& route : *routes) {
        for (const Lang lang : {Lang::rus, Lang::eng}) {
            HeadlessGame game(real_story(), {.lang = lang, .seed = lang == Lang::rus ? 1U : 2U});
            std::ostringstream transcript;
            const auto failure = play_route(game, route, transcript);
            EXPECT_FALSE(failure) << failure->reason << "\nin " << lang_code.in(lang);
            EXPECT_EQ(game.errors.str(), "") << route.name;

            for (const Knowledge* knowledge : game->openlist) {
                // A route that sets a knowledge itself proves nothing about finding it. The dot
                // does not match a line break, so "set" and the name must share a line, and \b
                // keeps the tail of a longer name from matching.
                const bool was_handed_over = std::regex_search(
                    route.text, std::regex("set .*\\b" + std::string(knowledge->name) + "=1"));
                if (!was_handed_over) found.insert(knowledge->name);
            }
        }
    }
    for (const Knowledge& knowledge : keyshavemap) {
        EXPECT_TRUE(found.contains(knowledge.name)) << knowledge.name;
    }
}

TEST(Routes, AWrongLineFailsAndSaysWhere) {
    for (const char* line : {"expect replay=2", "expect nobody!1", "slots 0 1", "answer 67",
                             "break 1", "set nobody=1", "set test1=onee", "wait", "dance"}) {
        const Story story =
            tiny_story({{0, "txt0", "-", "5"}, {5, "txt0", "Hello"}, {67, "but1", "Hi"}});
        HeadlessGame game(story);
        std::ostringstream transcript;
        // The first line has to pass, its trailing "# fine" included, which puts the wrong line
        // second and explains the "r:2:" expected below. "wait 1" is good where a bare "wait" is
        // not.
        const auto failure =
            play_route(game, {"r", std::string("wait 1 # fine\n") + line}, transcript);
        ASSERT_TRUE(failure) << line;
        EXPECT_THAT(failure->reason, HasSubstr(std::string("r:2: ") + line));
        EXPECT_THAT(failure->reason, HasSubstr("slots 0"));
    }
}

}  // namespace
}  // namespace periapsis
