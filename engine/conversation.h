// One partner's side of the messenger: what stands on screen, its typing, and what came before.
#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "engine/event_table.h"
#include "engine/roles.h"

namespace periapsis {

inline constexpr int aktmax = 5;  ///< Slots of a partner: one message and four answers.

/// Filled from the front, without gaps.
struct Slots {
    std::array<Entry, aktmax> entries{entry::none, entry::none, entry::none, entry::none,
                                      entry::none};

    Entry message() const { return entries[0]; }
    bool has_answers() const { return entries[1] != entry::none; }
    std::span<const Entry> filled() const {
        const auto count = aktmax - std::count(entries.begin(), entries.end(), entry::none);
        return {entries.data(), static_cast<std::size_t>(count)};
    }
    std::span<const Entry> answers() const {
        return has_answers() ? filled().subspan(1) : std::span<const Entry>{};
    }
};

struct Typing {
    int shown = 0;      ///< Characters of the message that are on screen.
    int countdown = 0;  ///< Frames until the next word.
    int step = 0;       ///< Frames between two words.
    bool finished = false;
};

/// Arhat-3 types a word a frame; Michael and Alice are the slowest.
inline constexpr std::array<Typing, persons> fresh_typing{
    {{.step = 0}, {.step = 2}, {.step = 3}, {.step = 3}, {.step = 2}}};

struct HistoryItem {
    Entry entry;
    Column column;  ///< The text that it had when it was read.

    bool operator==(const HistoryItem&) const = default;
};

/// Oldest first.
using History = std::vector<HistoryItem>;

}  // namespace periapsis
