/*
 * Builds the table of events from the story and switches its language. Both languages are paced
 * once and kept, and the working rows hold a copy that copy_language can replace. The pacing
 * consists of extra spaces, at which the typing stops.
 */
#include "engine/event_table.h"

namespace periapsis {
namespace {

/// The pause at the end of a message. Every space is one step of the typing.
constexpr std::string_view laststring = "    ";

/// How many more spaces an astronaut takes after a punctuation mark.
int breath_after(char mark) {
    switch (mark) {
        case ',': return 1;
        case '.':
        case '?': return 2;
        case '!': return 3;
        default: return 0;
    }
}

std::string with_breaths(std::string_view text) {
    std::string result;
    char previous = ' ';
    for (const char byte : text) {
        // "Yes. No" gets two more spaces after the full stop, three in all. Further spaces in a
        // row add nothing, as the previous character is then a space.
        if (byte == ' ') result.append(breath_after(previous), ' ');
        result += byte;
        previous = byte;
    }
    return result;
}

std::string paced(const StoryEntry& entry, std::string text) {
    if (entry.kind != Kind::txt || text.empty()) return text;
    // Added before the breaths, so that the closing mark gets its own too: an astronaut's "Go."
    // ends in 4 + 2 = 6 spaces.
    text += laststring;
    return entry.person == person::arhat ? text : with_breaths(text);
}

std::string with_final_stop(const std::string& text) {
    // The test for emptiness must come first, as back() needs a character.
    const bool stops = !text.empty() && c_string.find(text.back()) != std::string_view::npos;
    return stops ? text : text + ' ';
}

}  // namespace

EventTable txtscr(const Story& story) {
    EventTable table;
    for (Entry number = 0; number < maxtxt; ++number) {
        const StoryEntry& entry = txtscr_s(story, number);
        table.tabtxt_rus.push_back(
            {paced(entry, with_final_stop(entry.text)), paced(entry, entry.vtx2)});
        table.tabtxt_eng.push_back({paced(entry, entry.vtx3), paced(entry, entry.vtx4)});
        table.tabtxt.push_back({.cat = entry.kind,
                                .link = entry.link,
                                .ob = entry.person,
                                .timer = entry.timer,
                                .varset = entry.varset,
                                .wording = table.tabtxt_rus.back()});
    }
    return table;
}

void copy_language(EventTable& table, Lang lang) {
    const auto& wordings = lang == Lang::rus ? table.tabtxt_rus : table.tabtxt_eng;
    for (Entry number = 0; number < maxtxt; ++number) {
        // Also undoes the collapsing that histscr does to texts already read; which column is
        // viewed stays as it was.
        table.tabtxt[number].wording = wordings[number];
    }
}

}  // namespace periapsis
