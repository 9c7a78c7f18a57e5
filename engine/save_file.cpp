/*
 * Holds the save in memory and writes it out without losing what was found on the disk. The
 * constructor reads the file once and judges its condition, and each later write replaces the
 * memory copy before trying the disk.
 */
#include "engine/save_file.h"

#include <algorithm>
#include <array>
#include <utility>

namespace periapsis {
namespace {

bool has_strange_section(const Ini& ini) {
    constexpr std::array sections{"db", "mapvar", "hist", "list", "option"};
    // Counts the expected sections that are present; any section beyond those is a stranger.
    const std::size_t known = std::count_if(sections.begin(), sections.end(),
                                            [&](const char* name) { return ini.has(name); });
    return ini.section_count() > known;
}

}  // namespace

SaveFile::SaveFile(Storage& storage, std::ostream& errors) : storage_(storage), errors_(errors) {
    auto found = storage_.read(save_name);
    if (!found) {
        unreadable_ =
            Failure{"the old save cannot be read and is left alone: " + found.failure().reason};
        errors_ << "periapsis: " << unreadable_->reason << '\n';
        return;
    }
    original_ = std::move(*found).value_or("");
    contents_ = Ini(original_);
    damaged_ = contents_.had_malformed_lines() || has_strange_section(contents_);
}

void SaveFile::write(Ini contents) {
    contents_ = std::move(contents);
    const auto failure = store();
    last_write_failed_ = failure.has_value();
    if (failure) errors_ << "periapsis: the game was not saved: " << failure->reason << '\n';
}

std::optional<Failure> SaveFile::store() {
    // An unreadable old save blocks every write, so it is never overwritten.
    if (unreadable_) return unreadable_;
    if (damaged_ && !original_.empty()) {
        // If the copy fails, the damaged original stays where it is.
        if (auto failure = storage_.write(damaged_save_name, original_)) return failure;
        errors_ << "periapsis: the save was damaged; a copy is kept as " << damaged_save_name
                << '\n';
    }
    // Emptied so that later writes make no second copy.
    original_.clear();
    return storage_.write(save_name, contents_.text());
}

}  // namespace periapsis
