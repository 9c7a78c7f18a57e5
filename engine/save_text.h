// How tables and lists look inside the save file.
//
//   list  3553;3563;3573;
//   grid  2h3w-1;0;1;a;b;c;    height, width, then the cells row by row
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace periapsis {

/// The time of a save is written as a number of days.
using Days = std::chrono::duration<double, std::chrono::days::period>;

using Cells = std::vector<std::string>;

/// A table as a list of records, which lie in the grid either as its rows or as its columns.
using Records = std::vector<Cells>;
enum class Lying { in_rows, in_columns };

struct GridShape {
    std::size_t records;
    std::size_t fields;
    Lying lying;
};

std::string savescr_list(const Cells& items);
/// Nothing when the text was cut off in the middle of an item.
std::optional<Cells> loadscr_list(std::string_view text);

std::string savescr_tab(const Records& records, Lying lying);
/// Nothing unless the text holds a whole grid of exactly this shape.
std::optional<Records> loadscr_tab(std::string_view text, GridShape shape);

}  // namespace periapsis
