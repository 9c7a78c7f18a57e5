/*
 * Checks that a saved game comes back unchanged, and what happens to the file when it is damaged,
 * unreadable or cannot be written. A prepared game is saved, its file in the test's storage is
 * edited in place, and the game is launched and saved again; comparing the two texts shows what
 * the launch took from the file. The storage can also be told to refuse reading or writing, and
 * the error stream shows whether the player would have been told.
 */
#include <gmock/gmock.h>

#include "engine/cycles.h"
#include "engine/saving.h"
#include "engine/typing.h"
#include "platform/text.h"
#include "tests/support/headless_game.h"
#include "tests/support/stories.h"

namespace periapsis {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

/// A game some way into its second cycle, just saved.
struct SavedGame {
    // The save comes last and forty frames after the final change, so it also catches work in
    // progress such as typing. Later edits to the game do not reach the file until savescr runs
    // again.
    explicit SavedGame(Platform platform = Platform::pc)
        : game(real_story(), {Lang::rus, platform}) {
        game.set("mark1=1;mark2=1;koloss=1;kript2=1;t_kript_on=1");
        newciclescr(game.starter());
        game.set("graviset=0;deadcod2=0");
        game->sound_on = false;
        game->savesizefont = 2;
        game.run_frames(40);
        savescr(game.starter());
    }

    // Returns a reference into the storage, so assigning to it changes what the next launch reads.
    std::string& file() { return game.storage.files[std::string(save_name)]; }
    // A missing key reads as "absent", so it cannot be mistaken for an empty value.
    std::string field(const char* section, const char* key) {
        return std::string(Ini(file()).read(section, key).value_or("absent"));
    }
    void rewrite(const char* section, const char* key, const std::string& value) {
        Ini ini(file());
        ini.write(section, key, value);
        file() = ini.text();
    }
    // A value that the launch dropped or altered shows up as a difference in the text written
    // afterwards.
    std::string saved_again() {
        game.launch();
        savescr(game.starter());
        return file();
    }

    HeadlessGame game;
};

// The fixture is itself a saved game on the pc platform. Tests that need another platform, or
// several games, build a SavedGame of their own.
struct Save : testing::Test, SavedGame {};

TEST_F(Save, KeepsItsFormat) {
    // The header gives five rows of five columns, and -1 marks an empty slot. The first row has
    // the messages 391, 66 and 228 of partners 0 to 2, the second has answer 67 for partner 1, and
    // the fifteen replaced letters make the last three rows.
    EXPECT_EQ(field("db", "tabakt"),
              "5h5w391;66;228;-1;-1;-1;67;-1;-1;-1;" + replaced(std::string(15, 'x'), "x", "-1;"));
    EXPECT_THAT(field("db", "tabmark"),
                StartsWith("11h5w1;1;0.59;0;0;Архат-3;Рита#в грязной#форме;[+];"));
    EXPECT_THAT(field("db", "tabtimer"), HasSubstr(";1;21599;-1;Возгорание ОС Солнечная;5:59:59;"));
    EXPECT_THAT(field("db", "tabtxt"), StartsWith("1500h1w3;3;"));
    EXPECT_THAT(field("db", "tabanima"), StartsWith("4h5w"));
    EXPECT_EQ(field("mapvar", "gravitation"), "0.9");
    EXPECT_EQ(field("hist", "2"), "2323;963;");
    EXPECT_EQ(field("list", "openlist"), "koloss;");
    EXPECT_EQ(field("option", "lang"), "rus");
}

// The error stream must stay empty too, since a value replaced by a default could otherwise pass
// unnoticed if the default happened to match.
TEST_F(Save, ComesBackWhole) {
    const std::string before = file();
    const std::string half_typed = typed_text(game.starter(), 0);
    EXPECT_EQ(saved_again(), before);
    EXPECT_EQ(typed_text(game.starter(), 0), half_typed);
    EXPECT_EQ(game.errors.str(), "");
}

// The current message and its answer survive in the browser; only the lines already in the history
// are missing.
TEST(BrowserSave, LeavesTheHistoryBehind) {
    SavedGame saved(Platform::html5);
    saved.game.launch();
    EXPECT_TRUE(saved.game->tabhist[1].empty());
    EXPECT_EQ(filled(saved.game->tabakt[1]), (Entries{66, 67}));
}

// After 4 seconds away the opening goes on at message 1 with the music still off. After 5 it
// starts with message 355 and the music on again, while the language is Russian both times.
TEST(OpeningSave, IsResumedOnlyWithinFiveSeconds) {
    for (const int away : {4, 5}) {
        HeadlessGame game(real_story(), {.lang = Lang::rus});
        game->music_on = false;
        game.run_seconds(20);
        game.reopen(away);
        EXPECT_EQ(game->tabakt[0].message(), away == 4 ? 1 : 355);
        EXPECT_EQ(game->music_on, away == 5);
        EXPECT_EQ(game->globals.lang, Lang::rus);
    }
}

// These values are corrected in silence: music_on of 2 loads as false, attempts of -100 as 3, and
// the visibility of 1 given to partner 4 as 0. The empty error stream shows that none was treated
// as damage.
TEST_F(Save, OddButUsableValuesAreNoDamage) {
    rewrite("option", "music_on", "2");
    rewrite("mapvar", "attempts", "-100");
    rewrite("option", "vers", "0.5");
    rewrite("db", "tabmark", replaced(field("db", "tabmark"), "w1;1;0.59;0;0;", "w1;1;0.59;1;1;"));
    saved_again();
    EXPECT_FALSE(game->music_on);
    EXPECT_EQ(game.value("attempts"), 3);
    EXPECT_EQ(game->tabmark[4].visibility, 0);
    EXPECT_EQ(game.errors.str(), "");
}

// Each case damages one value and compares the outcome with a game whose file lacks that key
// altogether. After a launch and a save both must give the same text, so no expected default has
// to be written down here. The damaged original must also be found under its second name and be
// mentioned in the errors.
TEST(DamagedSave, AnUnusableValueCountsAsAbsentAndTheFileIsKept) {
    struct Damage {
        const char *section, *key, *from, *to;
    };
    for (const Damage& damage : {
             Damage{"db", "tabakt", "5h5w", "6h5w"},
             Damage{"db", "tabakt", "w391;66;228;", "w391;66;"},  // Cut short.
             Damage{"db", "tabakt", ";66;", ";1400;"},            // No such entry.
             Damage{"db", "tabakt", ";66;", ";96;"},              // Michael's.
             Damage{"db", "tabakt", ";67;", ";69;"},              // A message for an answer.
             Damage{"db", "tabakt", ";66;", ";-1;"},              // An answer to nothing.
             Damage{"db", "tabtimer", ";21599;", ";99999999999;"},
             Damage{"db", "tabtimer", ";1128;", ";1301;"},
             Damage{"db", "tabtimer", "w0;0;-1;", "w1;5;155;"},  // Rita's, on Arhat's delay.
             Damage{"db", "tabmark", "0.59", "59"},
             Damage{"option", "warp_resurs", "1", "-1"},
             Damage{"db", "tabtxt", "w3;", "w5;"},
             Damage{"db", "tabanima", ";2;3;3;2;", ";-2;3;3;2;"},
             Damage{"hist", "2", "963", "965"},
             Damage{"hist", "2", "963", "663"},
             Damage{"list", "openlist", "koloss", "gossip"},
             Damage{"mapvar", "gravitation", "0.9", "nan"},
             Damage{"option", "savesizefont", "2", "9"},
             Damage{"option", "time", ".", "e"},
             Damage{"option", "lang", "rus", "fra"},
         }) {
        SCOPED_TRACE(std::string(damage.key) + ": " + damage.to);
        SavedGame damaged;
        damaged.rewrite(
            damage.section, damage.key,
            replaced(damaged.field(damage.section, damage.key), damage.from, damage.to));
        const std::string original = damaged.file();

        SavedGame absent;
        // Renaming the key makes it absent yet leaves the line well formed. The leading newline
        // ties the match to the start of a line, so a key that merely ends in the same letters is
        // not touched.
        absent.file() = replaced(absent.file(), '\n' + std::string(damage.key) + '=', "\nother=");
        EXPECT_EQ(damaged.saved_again(), absent.saved_again());
        EXPECT_EQ(damaged.game.storage.files["savekyv.ini.damaged"], original);
        EXPECT_THAT(damaged.game.errors.str(), HasSubstr("savekyv.ini.damaged"));
    }
}

TEST_F(Save, AFileThatIsBrokenAsAWholeIsKeptToo) {
    const std::string sound = file();
    std::string endless = sound;
    for (int key = 0; key < 200'000; ++key) endless += std::to_string(key) + "=1\n";
    // The file is cut off before [hist], followed by a line that is no key, given a misspelt
    // section, and swollen by 200,000 extra keys.
    for (const std::string& broken : {sound.substr(0, sound.find("[hist]")), sound + "noise\n",
                                      replaced(sound, "[mapvar]", "[mapvaq]"), endless}) {
        file() = broken;
        saved_again();
        // EXPECT_TRUE on a comparison prints only the expression when it fails, whereas EXPECT_EQ
        // would print both texts, and the longest has over 1.6 million characters.
        EXPECT_TRUE(game.storage.files["savekyv.ini.damaged"] == broken);
    }
}

// With the copy refused, saving must leave the damaged file as it is, for it is then the sole
// record of the player's progress.
TEST_F(Save, ADamagedFileStaysUntilItsCopyHasBeenMade) {
    file() += "noise\n";
    const std::string original = file();
    game.storage.refused = "savekyv.ini.damaged";
    EXPECT_EQ(saved_again(), original);
}

// A file that cannot be read may still hold a good game, so the save is reported as failed instead
// of replacing it.
TEST_F(Save, AnUnreadableFileIsNeverOverwritten) {
    const std::string before = file();
    game.storage.readable = false;
    EXPECT_EQ(saved_again(), before);
    EXPECT_TRUE(game->globals.save_file.last_write_failed());
}

TEST_F(Save, AFailureIsOneLineAndTheNextSaveMendsIt) {
    game.storage.writable = false;
    savescr(game.starter());
    EXPECT_EQ(game.errors.str(), "periapsis: the game was not saved: the disk is full\n");
    EXPECT_TRUE(game->globals.save_file.last_write_failed());
    game.storage.writable = true;
    savescr(game.starter());
    EXPECT_FALSE(game->globals.save_file.last_write_failed());
}

// The file still names koloss, but the game that follows starts with an empty openlist and with
// replay at 1.
TEST_F(Save, ErasingKeepsOnlyTheRightToErase) {
    game.set("t_delete_on=1");
    savedeletescr(game.starter());
    EXPECT_EQ(file(), "[list]\nopenlist=koloss;\n[option]\nt_delete_on=1\n");
    game.settle();
    EXPECT_TRUE(game->t_delete_on);
    EXPECT_TRUE(game->openlist.empty());
    EXPECT_EQ(game.value("replay"), 1);
}

}  // namespace
}  // namespace periapsis
