/*
 * Gives tests either the real story, loaded once on first use and then shared, or a tiny one
 * written out as a story file and parsed. A story that fails to load or parse throws with its
 * reason.
 */
#include "tests/support/stories.h"

#include <sstream>
#include <stdexcept>

namespace periapsis {
namespace {

Story or_throw(Result<Story> story) {
    if (!story) throw std::runtime_error(story.failure().reason);
    return std::move(*story);
}

}  // namespace

const Story& real_story() {
    static const Story story =
        or_throw(load_story(PERIAPSIS_SOURCE_DIR "/story", engine_entries()));
    return story;
}

Story tiny_story(std::initializer_list<Sketch> entries) {
    std::ostringstream file;
    for (const Sketch& entry : entries) {
        // Both languages get the same words, so a tiny story reads alike in either.
        file << '[' << entry.number << "]\n"
             << entry.speaker << '=' << entry.text << "\nvtx3=" << entry.text
             << "\nvtx2=" << entry.brief << "\nvtx4=" << entry.brief << "\nlink=" << entry.link
             << "\nvarset=" << entry.varset << "\ntimer=" << entry.timer << '\n';
    }
    return or_throw(parse_story(std::vector{TextFile{"tiny.ini", file.str()}}));
}

Entries entries_of(const History& history) {
    Entries entries;
    for (const HistoryItem& item : history) entries.push_back(item.entry);
    return entries;
}

}  // namespace periapsis
