/*
 * Turns the texts of the save file into checked values. Single numbers go through itsreal and a
 * range test. Tables are cut into cells by loadscr_tab, then read_table hands each record to a row
 * reader that takes its cells in order. Entries are compared with the story, so that a partner
 * cannot be given a line of somebody else. Each function gives either a complete value or nothing,
 * and one bad cell is enough to refuse a whole table.
 */
#include "engine/saved_values.h"

#include <cmath>

#include "engine/captions.h"
#include "engine/number_text.h"
#include "engine/save_text.h"

namespace periapsis {
namespace {

/// Reads the cells of one record, and remembers whether every one of them made sense.
class Record {
public:
    // Keeps a reference, so the cells must outlive the record.
    explicit Record(const Cells& cells) : cells_(cells) {}

    bool is_sound() const { return sound_; }
    // Once false, it stays false, whatever the later cells hold.
    void require(bool condition) { sound_ = sound_ && condition; }

    // Each call moves on by one cell and does not check for the end, so a row reader must take no
    // more cells than the field count given to read_table.
    const std::string& text() { return cells_[next_++]; }
    double number() { return or_unsound(itsreal(text())); }
    int whole(int least, int most) { return or_unsound(read_whole(text(), least, most)); }
    bool flag() { return whole(0, 1) == 1; }
    // Accepts -1 for no entry, up to 1499.
    Entry entry() { return whole(entry::none, maxtxt - 1); }
    /// An index into the captions, or -1.
    int code(std::span<const Bilingual> captions) {
        return whole(-1, static_cast<int>(captions.size()) - 1);
    }

private:
    template <class Number>
    Number or_unsound(std::optional<Number> number) {
        require(number.has_value());
        // The 0 only lets the row reader carry on without testing each cell; read_table throws the
        // row away afterwards.
        return number.value_or(0);
    }

    const Cells& cells_;
    std::size_t next_ = 0;
    bool sound_ = true;
};

// The text must have exactly size records of the given number of fields. read_row also gets the
// index of the record, which is the person, timer row or entry number.
template <class Row, std::size_t size, class Reader>
std::optional<std::array<Row, size>> read_table(std::string_view text, std::size_t fields,
                                                Lying lying, Reader read_row) {
    const auto records = loadscr_tab(text, {size, fields, lying});
    if (!records) return std::nullopt;
    std::array<Row, size> table{};
    for (int index = 0; index < static_cast<int>(size); ++index) {
        Record record((*records)[index]);
        table[index] = read_row(record, index);
        if (!record.is_sound()) return std::nullopt;
    }
    return table;
}

// Asks first whether the story defines the number, and looks the entry up only then.
bool is_said_in(const Story& story, Entry number, int who) {
    return defines(story, number) && txtscr_s(story, number).person == who;
}

bool is_none_or(const Story& story, Entry number, Kind kind, int who) {
    return number == entry::none ||
           (is_said_in(story, number, who) && txtscr_s(story, number).kind == kind);
}

/// A short text that the story has dropped since the save was written reads as the full one.
std::optional<Column> column_of(int number, const StoryEntry& entry) {
    if (number == static_cast<int>(Column::full)) return Column::full;
    if (number != static_cast<int>(Column::brief)) return std::nullopt;
    return entry.vtx2.empty() ? Column::full : Column::brief;
}

}  // namespace

std::optional<bool> read_flag(std::string_view text) {
    const auto number = itsreal(text);
    if (!number) return std::nullopt;
    // Any number other than 1 reads as false; only text that is no number gives nothing.
    return *number == 1;
}

std::optional<int> read_whole(std::string_view text, int least, int most) {
    const auto number = itsreal(text);
    // Both bounds are allowed and fractions are not: "3.5" is refused where "3" passes. The range
    // is tested before the cast, which could not hold every double.
    if (!number || *number < least || *number > most || *number != std::floor(*number)) {
        return std::nullopt;
    }
    return static_cast<int>(*number);
}

std::optional<double> read_amount(std::string_view text) {
    const auto number = itsreal(text);
    // An empty optional compares as less than any number, so unreadable text and negative amounts
    // both end as nothing.
    return number >= 0 ? number : std::nullopt;
}

std::optional<Instant> read_time(std::string_view text) {
    constexpr double most_days = 1e8;  // Keeps the milliseconds well within their type.
    const auto days = itsreal(text);
    if (!days || std::abs(*days) > most_days) return std::nullopt;
    // A value of 0.5 is twelve hours after the epoch of Instant.
    return std::chrono::round<Instant>(Days(*days));
}

std::optional<PersonTable> read_persons(std::string_view text) {
    // The eleven fields are the eleven reads below, and their order is the file format. A read
    // that is added, dropped or moved makes existing saves unreadable or misread.
    return read_table<Person, persons>(text, 11, Lying::in_columns, [](Record& record, int) {
        Person person;
        const double visibility = record.number();
        record.require(visibility >= -0.01 && visibility <= 1);  // A fade may overshoot by a step.
        person.visibility = std::max(visibility, 0.0);
        person.label = record.text();
        person.name = record.text();
        person.dresscod = record.code(mapdresscod);
        person.handcod = record.code(maphandcod);
        person.deadcod = record.whole(-1, 1);
        person.location = record.code(maplocation);
        person.unread = record.flag();
        record.text();  // The spare.
        person.access = record.flag();
        person.portrait_seen = record.text();
        return person;
    });
}

std::optional<std::array<Slots, persons>> read_slots(std::string_view text, const Story& story) {
    return read_table<Slots, persons>(
        text, aktmax, Lying::in_columns, [&](Record& record, int who) {
            Slots slots;
            for (int slot = 0; slot < aktmax; ++slot) {
                const Entry number = slots.entries[slot] = record.entry();
                // Slot 0 holds the partner's message and the other slots hold answers, all
                // belonging to the same person.
                record.require(is_none_or(story, number, slot == 0 ? Kind::txt : Kind::but, who));
                const bool after_gap = slot > 0 && slots.entries[slot - 1] == entry::none;
                // Used slots must be contiguous. An answer after an empty slot is refused, and so
                // is any answer without a message in slot 0.
                record.require(!after_gap || number == entry::none);
            }
            return slots;
        });
}

std::optional<TimerTable> read_timers(std::string_view text, const Story& story) {
    const TimerTable presets = fresh_timers(Beginning::first_start);
    return read_table<Timer, timermax>(text, 5, Lying::in_rows, [&](Record& record, int row) {
        // The braces guarantee that the five cells are read from left to right; as arguments in
        // parentheses they could be read in any order.
        Timer timer{record.flag(), record.whole(0, longest_timer), record.entry(), record.text(),
                    record.text()};
        // The first five rows may hold any message of their own partner. The others must have no
        // entry or the very one that a fresh table has in that row.
        record.require(row < persons
                           ? is_none_or(story, timer.entry, Kind::txt, row)
                           : timer.entry == entry::none || timer.entry == presets[row].entry);
        // It is shown as it stands.
        record.require(timer.clock.size() <= clock_text(longest_timer).size() &&
                       timer.clock.find_first_not_of("0123456789:") == std::string::npos);
        return timer;
    });
}

std::optional<std::array<Typing, persons>> read_typing(std::string_view text) {
    constexpr int most_characters = 100'000;
    constexpr int slowest_step = 10 * frames_per_second;
    return read_table<Typing, persons>(text, 4, Lying::in_columns, [](Record& record, int) {
        // Here too the braces fix the order of the four reads.
        return Typing{record.whole(0, most_characters), record.whole(0, slowest_step),
                      record.whole(0, slowest_step), record.flag()};
    });
}

std::optional<std::array<Column, maxtxt>> read_columns(std::string_view text, const Story& story) {
    return read_table<Column, maxtxt>(text, 1, Lying::in_rows, [&](Record& record, Entry number) {
        const auto column = column_of(record.whole(0, 9), txtscr_s(story, number));
        record.require(column.has_value());
        // The fallback only fills the row, since the requirement above has already condemned the
        // table.
        return column.value_or(Column::full);
    });
}

std::optional<History> loadscr_hist(std::string_view text, const Story& story, int who) {
    const auto items = loadscr_list(text);
    if (!items) return std::nullopt;
    History history;
    for (const std::string& item : *items) {
        const auto code = read_whole(item, 0, maxtxt * 10);
        // The last digit is the column and the rest is the entry: 3553 is entry 355 with digit 3.
        if (!code || !is_said_in(story, *code / 10, who)) return std::nullopt;
        const auto column = column_of(*code % 10, txtscr_s(story, *code / 10));
        if (!column) return std::nullopt;
        // Lines are added in the order of the text, so the conversation keeps its sequence.
        history.push_back({*code / 10, *column});
    }
    return history;
}

std::optional<std::vector<const Knowledge*>> read_knowledge(std::string_view text) {
    const auto names = loadscr_list(text);
    if (!names) return std::nullopt;
    std::vector<const Knowledge*> found;
    for (const std::string& name : *names) {
        found.push_back(find_knowledge(name));
        // One unknown name refuses the whole list, so no null pointer gets out.
        if (found.back() == nullptr) return std::nullopt;
    }
    return found;
}

}  // namespace periapsis
