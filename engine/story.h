// The story as its scene files have it, before any game is played on it.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/roles.h"
#include "platform/files.h"
#include "platform/result.h"

namespace periapsis {

/// A partner's message (`txt`) or an answer button (`but`).
enum class Kind { none, txt, but };

struct StoryEntry {
    Kind kind = Kind::none;
    int person = -1;
    std::string text;    ///< In Russian.
    std::string vtx2;    ///< The Russian short text.
    std::string vtx3;    ///< The English text.
    std::string vtx4;    ///< The English short text.
    std::string link;    ///< What follows.
    std::string varset;  ///< What changes.
    int timer = 0;       ///< Seconds that the speaker is busy afterwards.
    std::string origin;  ///< "file:line", for whoever has to mend the entry.
};

struct Story {
    std::vector<StoryEntry> entries = std::vector<StoryEntry>(maxtxt);
};

/// The fields of an entry; all are empty for a number that the story does not define.
inline const StoryEntry& txtscr_s(const Story& story, Entry number) {
    return story.entries[number];
}

inline bool defines(const Story& story, Entry number) {
    return number >= 0 && number < maxtxt && txtscr_s(story, number).kind != Kind::none;
}

/// Fails on the first line that is malformed, repeats a number or links to nothing.
Result<Story> parse_story(std::span<const TextFile> files);

/// The entries that the engine places or dispatches with no link leading there.
std::vector<Entry> engine_entries();

/// Reads the scene files of a folder. They must define the `required` entries: a lost file that no
/// link leads into would otherwise go unnoticed.
Result<Story> load_story(const std::filesystem::path& folder, std::span<const Entry> required);

}  // namespace periapsis
