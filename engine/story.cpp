/*
 * Builds a Story from scene files and stops at the first fault, with a Failure that says where it
 * lies. load_story reads the folder and parse_story sends each file through read_scene, where
 * section lines choose an entry and field lines fill it. Only when all files are in does
 * check_entry judge the entries as wholes. The helpers report by Complaint, and an entry counts as
 * defined in these checks once its origin is set.
 */
#include "engine/story.h"

#include "engine/script_syntax.h"
#include "engine/timer_table.h"
#include "platform/ini.h"
#include "platform/text.h"

namespace periapsis {
namespace {

/// What is wrong with a line or an entry; empty when nothing is.
using Complaint = std::string;

std::string* text_field(StoryEntry& entry, std::string_view name) {
    if (name == "vtx2") return &entry.vtx2;
    if (name == "vtx3") return &entry.vtx3;
    if (name == "vtx4") return &entry.vtx4;
    if (name == "link") return &entry.link;
    if (name == "varset") return &entry.varset;
    return nullptr;
}

// Accepts names such as "txt3" or "but0". The person is a single digit, and set_field relies on
// this check when it turns the last character into an index.
bool is_speaker_field(std::string_view name) {
    return name.size() == 4 && (name.starts_with("txt") || name.starts_with("but")) &&
           name.back() >= '0' && name.back() < '0' + persons;
}

bool is_utf8(std::string_view text) {
    while (!text.empty()) {
        // Relies on take_character giving the replacement character for bytes it cannot decode. A
        // replacement character that really stands in the text is therefore refused too.
        if (take_character(text) == replacement_character) return false;
    }
    return true;
}

Complaint set_field(StoryEntry& entry, std::string_view name, std::string_view value) {
    if (!is_utf8(value)) return "the text is not UTF-8";
    if (is_speaker_field(name)) {
        // One entry has one speaker, so "txt1" followed by "but0" is refused just like "txt1"
        // twice.
        if (entry.kind != Kind::none) return "a second txt or but field";
        entry.kind = name.starts_with("txt") ? Kind::txt : Kind::but;
        entry.person = name.back() - '0';
        entry.text = value;
    } else if (name == "timer") {
        if (entry.timer != 0) return "a second timer field";
        // A value that is no number becomes -1, so the range check below catches it together with
        // numbers that are too large.
        entry.timer = whole_number(value).value_or(-1);
        if (entry.timer < 0 || entry.timer > longest_timer) return "timer is no number of seconds";
    } else if (std::string* field = text_field(entry, name)) {
        if (!field->empty()) return "a second " + std::string(name) + " field";
        if (name == "link" && !is_well_formed_link(value)) return "the link is malformed";
        if (name == "varset" && !is_well_formed_varset(value)) return "the varset is malformed";
        *field = value;
    } else {
        return "unknown field " + std::string(name);
    }
    return {};
}

Complaint open_entry(Story& story, std::string_view name, StoryEntry*& open) {
    const Entry number = whole_number(name).value_or(entry::none);
    if (number < 0 || number >= maxtxt) return "[" + std::string(name) + "] is no entry number";
    open = &story.entries[number];
    // The origin is still empty for a new entry. read_scene fills it in only after this check,
    // since the message for a duplicate needs the place of the first definition.
    if (open->origin.empty()) return {};
    return "entry " + std::to_string(number) + " is already defined at " + open->origin;
}

std::optional<Failure> read_scene(Story& story, const TextFile& file) {
    // Begins empty for each file, so fields above the first section are refused and cannot slip
    // into the last entry of the file before.
    StoryEntry* open = nullptr;
    for (const IniLine& line : ini_lines(file.text)) {
        const auto here = [&] { return file.name + ":" + std::to_string(line.number); };
        Complaint complaint;
        if (line.kind == IniLine::Kind::section) {
            complaint = open_entry(story, line.name, open);
            if (complaint.empty()) open->origin = here();
        } else if (line.kind == IniLine::Kind::field && open != nullptr) {
            complaint = set_field(*open, line.name, line.value);
        } else {
            complaint = "expected [number] or, below one, field = value";
        }
        if (!complaint.empty()) return Failure{here() + ": " + complaint};
    }
    return std::nullopt;
}

Complaint check_entry(const Story& story, const StoryEntry& entry) {
    if (entry.text.empty()) return "has no txt or but field";
    if (entry.vtx3.empty()) return "has no vtx3";
    // The two short texts must be both present or both absent.
    if (entry.vtx2.empty() != entry.vtx4.empty()) return "has a short text in one language only";
    if (entry.kind == Kind::but && entry.timer != 0) return "is an answer with a timer";
    // Both branches of each clause count, whatever its condition, so a link that is seldom taken
    // is checked as well.
    for (const Entry target : link_targets(entry.link)) {
        if (!defines(story, target)) {
            return "links to " + std::to_string(target) + ", which no scene file defines";
        }
    }
    return {};
}

}  // namespace

Result<Story> parse_story(std::span<const TextFile> files) {
    Story story;
    for (const TextFile& file : files) {
        if (auto failure = read_scene(story, file)) return *failure;
    }
    // This waits for a second pass because a link may lead to an entry in a later file. Numbers
    // that no file defined are skipped, so gaps in the numbering are allowed.
    for (Entry number = 0; number < maxtxt; ++number) {
        const StoryEntry& entry = story.entries[number];
        if (entry.origin.empty()) continue;
        if (const Complaint complaint = check_entry(story, entry); !complaint.empty()) {
            return Failure{entry.origin + ": entry " + std::to_string(number) + " " + complaint};
        }
    }
    return story;
}

// Gathers entries that must exist even if no link names them, such as the one start_up dispatches
// itself; check_entry would not miss them. A number may occur twice, which does no harm to a check
// for presence.
std::vector<Entry> engine_entries() {
    std::vector<Entry> entries{entry::start, entry::cycle_begins, entry::cycle_offer};
    for (int who = person::first_astronaut; who < persons; ++who) {
        entries.insert(entries.end(),
                       {entry::death_notice(who), entry::reconnection(who), entry::break_in(who)});
    }
    for (const Timer& row : fresh_timers(Beginning::first_start)) {
        if (row.entry != entry::none) entries.push_back(row.entry);
    }
    return entries;
}

Result<Story> load_story(const std::filesystem::path& folder, std::span<const Entry> required) {
    const auto files = read_files(folder, ".ini");
    if (!files) return files.failure();
    auto story = parse_story(*files);
    // Faults inside the files are reported before absent entries, so a malformed scene is named by
    // its own line and not as a missing file.
    if (!story) return story;
    for (const Entry number : required) {
        if (!defines(*story, number)) {
            return Failure{folder.string() + ": a scene file is missing: none defines entry " +
                           std::to_string(number)};
        }
    }
    return story;
}

}  // namespace periapsis
