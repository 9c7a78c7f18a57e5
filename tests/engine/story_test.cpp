/*
 * Checks the reading of story files, from single lines to the whole folder, and the table of paced
 * texts built from a story. Parsing yields either a story or a failure whose reason starts with
 * the file and line, so the tests feed it small texts and compare that beginning. The test of the
 * real story works on a scratch copy, which lets it take files away.
 */
#include <gmock/gmock.h>

#include "engine/event_table.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/stories.h"

namespace periapsis {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// A semicolon starts a comment only at the beginning of a line; inside a value it is kept, as are
// quotes and a second equals sign. Carriage returns are dropped, and but2 splits into the kind and
// person 2.
TEST(StoryFiles, ValuesRunToTheEndOfTheLine) {
    const auto story = parse_story(std::vector{TextFile{
        "a.ini", "; note\r\n[7]\r\nbut2 = \"Да\"; нет\r\nvtx3 = a = b\r\nvarset = x=1;y=2;\r\n"}});
    ASSERT_TRUE(story);
    const StoryEntry& entry = txtscr_s(*story, 7);
    EXPECT_EQ(entry.kind, Kind::but);
    EXPECT_EQ(entry.person, 2);
    EXPECT_EQ(entry.text, "\"Да\"; нет");
    EXPECT_EQ(entry.vtx3, "a = b");
    EXPECT_EQ(entry.varset, "x=1;y=2;");
}

// Each text is the whole of b.ini, read after a sound a.ini that already defines entry 1. A faulty
// line is named by its own number, but a fault of the entry as a whole, such as a missing vtx3, by
// the line of its heading.
TEST(StoryFiles, AFaultNamesItsFileAndLine) {
    const TextFile sound{"a.ini", "[1]\ntxt0=а\nvtx3=a\n"};
    const std::pair<const char*, const char*> faults[] = {
        {"\n[1]\n", "b.ini:2: entry 1 is already defined at a.ini:1"},
        {"txt0=б\n", "b.ini:1: expected"},
        {"[2]\nnonsense\n", "b.ini:2: expected"},
        {"[1500]\n", "b.ini:1: [1500] is no entry number"},
        {"[2]\ntxt5=б\n", "b.ini:2: unknown field"},
        {"[2]\ntxt0=б\nbut1=в\n", "b.ini:3: a second"},
        {"[2]\nlink=1, 2\n", "b.ini:2: the link is malformed"},
        {"[2]\nlink=?replay=1:1;\n", "b.ini:2: the link is malformed"},
        {"[2]\nlink=?replay=1:1/\n", "b.ini:2: the link is malformed"},
        {"[2]\nvarset=test1=1;test2\n", "b.ini:2: the varset is malformed"},
        {"[2]\ntimer=soon\n", "b.ini:2: timer"},
        {"[2]\ntxt0=\xD0\n", "b.ini:2: the text is not UTF-8"},
        {"[2]\ntxt0=б\n", "b.ini:1: entry 2 has no vtx3"},
        {"[2]\ntxt0=б\nvtx3=b\nvtx4=c\n", "b.ini:1: entry 2 has a short text in one"},
        {"[2]\nbut0=б\nvtx3=b\ntimer=3\n", "b.ini:1: entry 2 is an answer with a timer"},
        {"[2]\ntxt0=б\nvtx3=b\nlink=1?replay=5:,9/;\n", "b.ini:1: entry 2 links to 9"},
    };
    for (const auto& [text, complaint] : faults) {
        const auto story = parse_story(std::vector{sound, TextFile{"b.ini", text}});
        ASSERT_FALSE(story) << text;
        EXPECT_THAT(story.failure().reason, StartsWith(complaint));
    }
}

TEST(StoryFiles, TheLossOfAnySceneIsNoticed) {
    namespace fs = std::filesystem;
    const ScratchFolder folder;
    fs::copy(PERIAPSIS_SOURCE_DIR "/story", folder.path);
    const auto scenes = read_files(folder.path, ".ini");
    // With no scene found the loop would check nothing and the test would still pass.
    ASSERT_FALSE(scenes->empty());
    for (const TextFile& scene : *scenes) {
        // The new name lacks the .ini ending, so the file is no longer read as a scene. It gets
        // its name back at the end of the round, so that one scene at a time is missing.
        fs::rename(scene.name, folder.path / "aside");
        const auto story = load_story(folder.path, engine_entries());
        ASSERT_FALSE(story) << scene.name;
        EXPECT_THAT(story.failure().reason, HasSubstr("scene file"));
        fs::rename(folder.path / "aside", scene.name);
    }
}

// Extra spaces are pauses in the typing. For txt2 a comma is followed by two spaces and an
// ellipsis or question mark by three, while txt0 keeps its inner gaps. A text that ends in a
// letter gets one more space at its end in Russian than in English.
TEST(EventTable, PacesTheTextsForTyping) {
    struct Case {
        const char *speaker, *text, *russian, *english;
    };
    for (const Case& each : {
             Case{"txt0", "So, yes. Go.", "So, yes. Go.    ", "So, yes. Go.    "},
             Case{"txt2", "So, no... Eh? Go!", "So,  no...   Eh?   Go!       ",
                  "So,  no...   Eh?   Go!       "},
             Case{"txt1", "Go", "Go     ", "Go    "},
             Case{"but1", "So, go", "So, go ", "So, go"},
             Case{"but1", "?", "?", "?"},
         }) {
        const Story story = tiny_story({{1, each.speaker, each.text, "", "", 0, each.text}});
        const EventTable table = txtscr(story);
        EXPECT_EQ(table.tabtxt_rus[1].txt, each.russian);
        EXPECT_EQ(table.tabtxt_eng[1].txt, each.english);
        EXPECT_EQ(table.tabtxt_rus[1].vtx2, each.english) << "a short text gets no final space";
    }
}

}  // namespace
}  // namespace periapsis
