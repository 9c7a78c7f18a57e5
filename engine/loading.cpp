/*
 * Rebuilds a game from the texts in the save file. The version is read first, then the persons and
 * the time, and these decide whether the tables, progress and options are loaded at all. Each
 * value passes through a reader that gives nothing for unusable text, and in most cases through a
 * helper that then leaves the start value alone. Unusable text also marks the save as damaged,
 * which makes SaveFile copy the original aside before overwriting it. The game must already hold
 * its start values when loading begins.
 */
#include "engine/loading.h"

#include "engine/number_text.h"
#include "engine/saved_values.h"

namespace periapsis {
namespace {

/// The opening is resumed only across a restart of the scene, never across a real absence.
constexpr std::chrono::seconds moments_ago{5};

/// A story variable with this value counts as absent.
constexpr double absent_variable = -100;

/// The value of a key if it is there and usable. One that is there but unusable is damage.
template <class Reader, class... Context>
auto read(SaveFile& file, std::string_view section, std::string_view key, Reader reader,
          const Context&... context) {
    const auto text = file.contents().read(section, key);
    auto value = text ? reader(*text, context...) : std::nullopt;
    // A missing key is not damage; only text that the reader refuses is.
    if (text && !value) file.mark_damaged();
    return value;
}

// Target is deduced from both arguments, so the field and its reader must have exactly the same
// type.
template <class Target>
void restore(Target& target, std::optional<Target> saved) {
    if (saved) target = std::move(*saved);
}

void restore_tables(Starter& starter, SaveFile& file) {
    const Story& story = starter.globals.story;
    restore(starter.tabakt, read(file, "db", "tabakt", read_slots, story));
    restore(starter.tabtimer, read(file, "db", "tabtimer", read_timers, story));
    restore(starter.tabanima, read(file, "db", "tabanima", read_typing));
    // Only the viewed column of an entry is saved; the rest of the row stays as the fresh game has
    // it.
    if (const auto columns = read(file, "db", "tabtxt", read_columns, story)) {
        for (Entry number = 0; number < maxtxt; ++number) {
            starter.tabtxt[number].viewed = (*columns)[number];
        }
    }
}

void restore_progress(Starter& starter, SaveFile& file) {
    const Globals& globals = starter.globals;
    // Goes by the variables the fresh game has, so a saved name that the story no longer knows is
    // passed over.
    for (auto& [name, value] : starter.mapvar) {
        const auto saved = read(file, "mapvar", name, itsreal);
        // An empty result also differs from the marker, but restore then does nothing.
        if (saved != absent_variable) restore(value, saved);
    }
    if (globals.platform != Platform::html5) {
        for (int who = 0; who < persons; ++who) {
            restore(starter.tabhist[who],
                    read(file, "hist", std::to_string(who), loadscr_hist, globals.story, who));
        }
    }
    restore(starter.openlist, read(file, "list", "openlist", read_knowledge));
}

void restore_options(Starter& starter, SaveFile& file) {
    const auto flag = [&](std::string_view key, bool& field) {
        restore(field, read(file, "option", key, read_flag));
    };
    flag("music_on", starter.music_on);
    flag("sound_on", starter.sound_on);
    flag("t_keys_on", starter.t_keys_on);
    flag("t_kript_on", starter.t_kript_on);
    flag("t_timer_on", starter.t_timer_on);
    flag("newcicle_on", starter.newcicle_on);
    flag("t_warp_on", starter.t_warp_on);
    flag("ascroll", starter.ascroll);
    flag("graviset", starter.graviset);
    flag("t_delete_on", starter.t_delete_on);
    flag("atstop", starter.atstop);
    flag("banim_on", starter.banim_on);

    constexpr int most_counted = 1000;
    restore(starter.curkript, read(file, "option", "curkript", read_whole, 0, most_counted));
    restore(starter.curkeys, read(file, "option", "curkeys", read_whole, 0, most_counted));
    restore(starter.warp_resurs, read(file, "option", "warp_resurs", read_amount));
    restore(starter.savesizefont, read(file, "option", "savesizefont", read_whole, -1, 4));
    // Unlike the fields above, this is set even without a saved value, and then becomes English.
    starter.globals.lang = saved_language(file);
}

}  // namespace

void loadscr(Starter& starter) {
    SaveFile& file = starter.globals.save_file;
    // A missing, unreadable or zero version all end up as 0 and take the branch below.
    const double version = read(file, "option", "vers", itsreal).value_or(0);
    if (version == 0) {
        // The version comes near the end: tables without it are what is left of a real game.
        if (file.contents().has("db")) file.mark_damaged();
        restore(starter.t_delete_on, read(file, "option", "t_delete_on", read_flag));
        return;
    }

    // A versioned save must have this table, and read alone would not count its absence as damage.
    if (!file.contents().read("db", "tabmark")) file.mark_damaged();
    restore(starter.tabmark, read(file, "db", "tabmark", read_persons));
    if (version < 1) {  // The earlier format cannot vouch for these two.
        for (const int who : {person::alice, person::boris}) {
            starter.tabmark[who].visibility = 0;
            starter.tabmark[who].access = false;
        }
    }

    const Instant now = starter.globals.machine.clock.now();
    const Instant written = read(file, "option", "time", read_time).value_or(now);
    // With Rita not yet reached, a save from 4 seconds ago is resumed and one from 10 seconds ago
    // is not. Without a usable time the difference is 0, so loading goes on.
    if (!starter.tabmark[person::rita].was_reached() && now - written >= moments_ago) return;

    starter.time0 = written;
    restore_tables(starter, file);
    restore_progress(starter, file);
    restore_options(starter, file);
}

bool has_saved_settings(const SaveFile& file) {
    return file.contents().read("option", "music_on").has_value();
}

Lang saved_language(SaveFile& file) {
    return read(file, "option", "lang", lang_from_code).value_or(Lang::eng);
}

}  // namespace periapsis
