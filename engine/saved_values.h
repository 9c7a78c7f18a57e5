// What the texts of a save stand for. A save is outside input: each reader gives nothing for a
// text that the game could not have written, so that the rules never meet an impossible state.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/starter.h"

namespace periapsis {

std::optional<bool> read_flag(std::string_view text);
std::optional<int> read_whole(std::string_view text, int least, int most);
/// A number that is not negative.
std::optional<double> read_amount(std::string_view text);
std::optional<Instant> read_time(std::string_view text);

std::optional<PersonTable> read_persons(std::string_view text);
std::optional<std::array<Slots, persons>> read_slots(std::string_view text, const Story& story);
std::optional<TimerTable> read_timers(std::string_view text, const Story& story);
std::optional<std::array<Typing, persons>> read_typing(std::string_view text);
std::optional<std::array<Column, maxtxt>> read_columns(std::string_view text, const Story& story);
std::optional<History> loadscr_hist(std::string_view text, const Story& story, int who);
std::optional<std::vector<const Knowledge*>> read_knowledge(std::string_view text);

}  // namespace periapsis
