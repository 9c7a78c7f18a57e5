/*
 * Turns the state of a running game into texts for the save file, and erases progress from that
 * file. The overloads of cells flatten one record into a row, records gathers the rows of a table,
 * and the write functions put tables, lists and options under their sections. savescr fills a new
 * Ini from the Starter, whereas savedeletescr edits the file's present contents. Both turn on
 * progress_erased: once savedeletescr has set it, savescr writes nothing more for that Starter.
 */
#include "engine/saving.h"

#include "engine/number_text.h"
#include "engine/save_text.h"

namespace periapsis {
namespace {

std::string cell(int number) { return std::to_string(number); }
std::string cell(bool flag) { return flag ? "1" : "0"; }

// The order of the cells is part of the format, for no cell carries a name. write_tables replaces
// the empty one at index 8 for one person, so a cell added or removed before it would shift that
// index.
Cells cells(const Person& person) {
    return {number_text(person.visibility),
            person.label,
            person.name,
            cell(person.dresscod),
            cell(person.handcod),
            cell(person.deadcod),
            cell(person.location),
            cell(person.unread),
            "",  // A spare that the format has always had.
            cell(person.access),
            person.portrait_seen};
}

Cells cells(const Slots& slots) {
    Cells result;
    for (const Entry number : slots.entries) result.push_back(cell(number));
    return result;
}

Cells cells(const Timer& timer) {
    return {cell(timer.active), cell(timer.seconds), cell(timer.entry), timer.caption, timer.clock};
}

Cells cells(const Event& event) { return {cell(static_cast<int>(event.viewed))}; }

Cells cells(const Typing& typing) {
    return {cell(typing.shown), cell(typing.countdown), cell(typing.step), cell(typing.finished)};
}

// The element type of the table picks the overload of cells. Rows keep the table's order, so a
// person's or timer's number is the position of its row and is not written.
template <class Table>
Records records(const Table& table) {
    Records result;
    for (const auto& record : table) result.push_back(cells(record));
    return result;
}

void write_tables(Ini& ini, const Starter& starter) {
    Records people = records(starter.tabmark);
    people[person::arhat][8] = "0";  // The probe's spare is a number.
    ini.write("db", "tabmark", savescr_tab(people, Lying::in_columns));
    ini.write("db", "tabakt", savescr_tab(records(starter.tabakt), Lying::in_columns));
    ini.write("db", "tabtimer", savescr_tab(records(starter.tabtimer), Lying::in_rows));
    ini.write("db", "tabtxt", savescr_tab(records(starter.tabtxt), Lying::in_rows));
    ini.write("db", "tabanima", savescr_tab(records(starter.tabanima), Lying::in_columns));
}

void write_lists(Ini& ini, const Starter& starter) {
    for (int who = 0; who < persons; ++who) {
        Cells items;
        for (const HistoryItem& item : starter.tabhist[who]) {
            // Entry and column share one number, with the column as last digit: entry 74 with a
            // column of value 2 gives 742. They can be told apart only while the column's value
            // stays within 0 to 9.
            items.push_back(cell(item.entry * 10 + static_cast<int>(item.column)));
        }
        ini.write("hist", cell(who), savescr_list(items));
    }
    Cells names;
    for (const Knowledge* knowledge : starter.openlist) names.emplace_back(knowledge->name);
    ini.write("list", "openlist", savescr_list(names));
}

void write_options(Ini& ini, const Starter& starter) {
    const Globals& globals = starter.globals;
    const auto option = [&](std::string_view key, std::string_view value) {
        ini.write("option", key, value);
    };
    option("music_on", cell(starter.music_on));
    option("sound_on", cell(starter.sound_on));
    option("t_keys_on", cell(starter.t_keys_on));
    option("t_kript_on", cell(starter.t_kript_on));
    option("t_timer_on", cell(starter.t_timer_on));
    option("curkript", cell(starter.curkript));
    option("curkeys", cell(starter.curkeys));
    option("newcicle_on", cell(starter.newcicle_on));
    option("t_warp_on", cell(starter.t_warp_on));
    option("warp_resurs", number_text(starter.warp_resurs));
    // The moment of saving is taken from the clock, not from time0, and is written in days.
    option("time", number_text(Days(globals.machine.clock.now()).count()));
    option("savesizefont", cell(starter.savesizefont));
    option("vers", cell(globals.vers));
    option("ascroll", cell(starter.ascroll));
    option("graviset", cell(starter.graviset));
    option("t_delete_on", cell(starter.t_delete_on));
    option("atstop", cell(starter.atstop));
    option("lang", lang_code.in(globals.lang));
    option("banim_on", cell(starter.banim_on));
}

}  // namespace

void savescr(Starter& starter) {
    // An erased game lives on until the scene restarts, and a save in that time would put its
    // progress back.
    if (starter.progress_erased) return;
    Ini ini;
    write_tables(ini, starter);
    for (const auto& [name, value] : starter.mapvar) ini.write("mapvar", name, number_text(value));
    write_lists(ini, starter);
    write_options(ini, starter);
    starter.globals.save_file.write(std::move(ini));
}

void savedeletescr(Starter& starter) {
    Ini ini = starter.globals.save_file.contents();
    for (const char* section : {"db", "mapvar", "hist", "option"}) ini.erase(section);
    // Whoever has finished the story once may always start it afresh.
    if (starter.t_delete_on) ini.write("option", "t_delete_on", cell(true));
    starter.globals.save_file.write(std::move(ini));
    starter.progress_erased = true;
    starter.screen.restart_scene();
}

}  // namespace periapsis
