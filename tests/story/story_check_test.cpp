// Checks the real story with the game's own loader. A failure names the file, line and entry.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>

#include "engine/assignments.h"
#include "engine/script.h"
#include "platform/sdl/sdl_typeface.h"
#include "platform/text.h"
#include "tests/support/headless_game.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/screen_rig.h"

namespace periapsis {
namespace {

// Numbers without an entry are skipped. The trace lasts for one turn of the loop, so the check has
// to do its expecting inside the call for a failure to name the entry.
template <class Check>
void for_each_entry(Check check) {
    for (Entry number = 0; number < maxtxt; ++number) {
        if (!defines(real_story(), number)) continue;
        const StoryEntry& entry = txtscr_s(real_story(), number);
        SCOPED_TRACE(entry.origin + ": entry " + std::to_string(number));
        check(number, entry);
    }
}

// The Russian text and its shorter form come first, then the English pair.
std::array<std::string, 4> texts_of(const StoryEntry& entry) {
    return {entry.text, entry.vtx2, entry.vtx3, entry.vtx4};
}

struct StoryCheck : testing::Test {
    HeadlessGame game{real_story()};

    bool is_number(std::string_view operand) {
        return std::holds_alternative<double>(comscr_varvalue(game.starter(), operand));
    }

    /// Both branches of a clause, or the plain text itself.
    std::vector<std::string_view> branches(std::string_view piece) {
        // A piece without a leading question mark is its own single branch.
        if (!piece.starts_with('?')) return {piece};
        const auto clause = parse_clause(piece);
        EXPECT_TRUE(clause && is_number(clause->condition.left) &&
                    is_number(clause->condition.right))
            << piece;
        // EXPECT does not stop the test, so a clause that cannot be parsed gives no branches and
        // the callers' loops pass over it.
        if (!clause) return {};
        // Only the first branch must hold something; the other may be empty.
        EXPECT_NE(clause->then, "") << piece;
        return {clause->then, clause->otherwise};
    }
};

TEST_F(StoryCheck, EveryEntryIsThere) {
    std::array<int, persons> messages{};
    std::array<int, persons> answers{};
    for_each_entry([&](Entry, const StoryEntry& entry) {
        ++(entry.kind == Kind::txt ? messages : answers)[entry.person];
    });
    EXPECT_EQ(messages, (std::array{145, 213, 264, 43, 248}));
    EXPECT_EQ(answers, (std::array{78, 96, 127, 13, 81}));
    for (Entry number = 0; number < maxtxt; ++number) {
        // Entries 1031 to 1034 are a gap. That leaves 1031 + 277 = 1308 entries, which matches the
        // 913 messages and 395 answers counted above.
        EXPECT_EQ(defines(real_story(), number),
                  number <= 1030 || (number >= 1035 && number <= 1311))
            << number;
    }
}

// Builds each list a link can turn into, piece by piece, and looks for two numbers with nothing
// between them. Branches "12" and then "40" give "99" and fail, while "12," and then "40" give
// "9,9" and pass.
TEST_F(StoryCheck, LinksTestRealThingsAndKeepTheirNumbersApart) {
    for_each_entry([&](Entry number, const StoryEntry& entry) {
        if (entry::is_tip(number)) return;
        // Every way through the clauses, as a list with its numbers reduced to "9".
        std::set<std::string> lists{""};
        std::string_view tested_before;
        for (const std::string_view piece : link_pieces(entry.link)) {
            const auto clause = parse_clause(piece);
            const std::string_view tested = clause ? clause->condition.left : "";
            std::set<std::string> longer;
            for (const std::string_view branch : branches(piece)) {
                // T gets a 9 of its own, so "12T" becomes "99" and is caught just like two
                // numbers.
                const std::string shape =
                    std::regex_replace(std::string(branch), std::regex("\\d+|T"), "9");
                // Neighbouring clauses on one variable exclude each other.
                const bool excluded = clause && tested == tested_before;
                // Every list so far is continued with every branch. Lists of the same shape
                // collapse in the set, which holds down the growth from clause to clause. The
                // comma put between excluded neighbours keeps them from counting as run together.
                for (const std::string& list : lists) {
                    longer.insert(excluded ? list + ',' + shape : list + shape);
                }
            }
            lists = longer;
            // A plain piece leaves this empty, so two clauses on one variable count as neighbours
            // only when nothing stands between them.
            tested_before = tested;
        }
        for (const std::string& list : lists) {
            EXPECT_EQ(list.find("99"), std::string::npos) << "numbers run together: " << entry.link;
        }
    });
}

TEST_F(StoryCheck, AssignmentsNameRealThings) {
    for_each_entry([&](Entry, const StoryEntry& entry) {
        for (const std::string_view piece : split(entry.varset, ';')) {
            for (const std::string_view branch : branches(piece)) {
                // Empty branches pass, because a clause may do nothing when its condition fails.
                EXPECT_TRUE(branch.empty() || is_assignment(game.starter(), branch)) << branch;
            }
        }
    });
}

// Walks the links from the entries that the engine opens by itself, using the vector as a stack.
TEST_F(StoryCheck, EveryEntryCanBeReached) {
    std::set<Entry> reached;
    for (Entries open = engine_entries(); !open.empty();) {
        const Entry number = open.back();
        open.pop_back();
        // Links may form circles, and an entry already seen is not followed again, so the walk
        // ends.
        if (!reached.insert(number).second) continue;
        const StoryEntry& entry = txtscr_s(real_story(), number);
        for (const Entry target : link_targets(entry.link)) open.push_back(target);
        // A T in a link leads to the tip of the entry's own person, which the walk has to add
        // itself.
        if (entry.link.find('T') != std::string::npos) open.push_back(entry::tip(entry.person));
    }
    // Two tips for people who have no locked answers, and three spare lines.
    const std::set<Entry> unplaced{315, 318, 680, 1054, 1082};
    for_each_entry([&](Entry number, const StoryEntry&) {
        // Exactly one of the two must be true. An entry listed as unplaced therefore fails as soon
        // as something links to it, which keeps the list current.
        EXPECT_NE(reached.contains(number), unplaced.contains(number));
    });
}

TEST_F(StoryCheck, TheLanguagesAgreeOnMarkupAndFields) {
    // Collects the leading mark and the names between @ signs: "a @x@ b" splits into three pieces,
    // and the odd one, "x", is the field. A multiset counts repeats but ignores order, so a
    // translation may move its fields around. The marks are views into the text, which must
    // outlive them.
    const auto markup = [](const std::string& text) {
        const bool is_marked =
            !text.empty() && std::string_view("[-*?").find(text[0]) != std::string::npos;
        std::multiset<std::string_view> marks{is_marked ? std::string_view(text).substr(0, 1) : ""};
        const auto pieces = split(text, '@');
        for (std::size_t field = 1; field < pieces.size(); field += 2) marks.insert(pieces[field]);
        return marks;
    };
    for_each_entry([&](Entry, const StoryEntry& entry) {
        EXPECT_EQ(markup(entry.text), markup(entry.vtx3));
        EXPECT_EQ(markup(entry.vtx2), markup(entry.vtx4));
        EXPECT_EQ(entry.text == "-", entry.vtx3 == "-");
        EXPECT_LT(length(entry.vtx2), length(entry.text));
        EXPECT_LT(length(entry.vtx4), length(entry.vtx3));
        for (const std::string& text : texts_of(entry)) {
            // Once the fields are filled in, a remaining @ means that one was not recognised or
            // not closed.
            EXPECT_EQ(dtxts(game.starter(), text).find('@'), std::string::npos) << text;
            // The checks below are for answers alone; messages may be notices or fleeting.
            if (entry.kind != Kind::but) continue;
            EXPECT_FALSE(is_notice(text) || is_fleeting(text)) << text;
            EXPECT_EQ(collapsed(replaced(text, "#", "")), text) << "an answer has no beats";
        }
    });
}

TEST_F(StoryCheck, EveryCharacterHasAGlyph) {
    for_each_entry([](Entry, const StoryEntry& entry) {
        for (const std::string& text : texts_of(entry)) {
            // The raw text is tested, so markup characters such as @ and # need a glyph too.
            for (const char32_t character : characters(text)) {
                EXPECT_TRUE(real_typeface().has_glyph(character)) << text;
            }
        }
    });
}

TEST_F(StoryCheck, Spelling) {
    const std::string our_words = *read_file(PERIAPSIS_SOURCE_DIR "/story/words.txt");
    const ScratchFolder folder;
    const auto prose = [&](const StoryEntry& entry, Lang lang) {
        // The # between the two texts becomes a space below, so their last and first words are not
        // joined into one.
        const std::string text =
            lang == Lang::rus ? entry.text + '#' + entry.vtx2 : entry.vtx3 + '#' + entry.vtx4;
        return replaced(dtxts(game.starter(), text), "#", " ");
    };
    for (const Lang lang : {Lang::rus, Lang::eng}) {
        {
            // The inner block closes both files before hunspell reads them; otherwise the end of
            // the prose could still be in a buffer.
            std::ofstream(folder.path / "ours") << our_words;
            std::ofstream file(folder.path / "prose");
            for_each_entry(
                [&](Entry, const StoryEntry& entry) { file << prose(entry, lang) << '\n'; });
        }
        // The machine's own notices are in English in both languages.
        const std::string command = "cd '" + folder.path.string() +
                                    "' && LC_ALL=C.UTF-8 hunspell -l -p ./ours -d " +
                                    (lang == Lang::rus ? "ru_RU,en_US" : "en_US") + " prose >wrong";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;

        const std::string wrong = *read_file(folder.path / "wrong");
        for (const std::string_view word : split(wrong, '\n')) {
            if (word.empty()) continue;
            // Hunspell lists words without their places, so each is searched for again in all
            // entries, and the failure then carries the trace of the entry that has it.
            for_each_entry([&](Entry, const StoryEntry& entry) {
                EXPECT_EQ(prose(entry, lang).find(word), std::string::npos) << word;
            });
        }
    }
}

}  // namespace
}  // namespace periapsis
