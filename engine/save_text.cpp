/*
 * Packs lists and tables into single lines of text and unpacks them again. Writing and reading
 * share the heading and the mapping from position to cell, so both follow the same layout. Items
 * are not escaped, so a semicolon inside one would split it.
 */
#include "engine/save_text.h"

#include "platform/text.h"

namespace periapsis {
namespace {

// Five records of eleven fields lying in columns give "11h5w".
std::string heading(GridShape shape) {
    const bool in_rows = shape.lying == Lying::in_rows;
    return std::to_string(in_rows ? shape.records : shape.fields) + 'h' +
           std::to_string(in_rows ? shape.fields : shape.records) + 'w';
}

/// The cell that comes at a position of the grid's text.
template <class Table>
auto& cell_at(Table& records, GridShape shape, std::size_t position) {
    // In columns, with five records, position 7 is field 1 of record 2.
    return shape.lying == Lying::in_rows
               ? records[position / shape.fields][position % shape.fields]
               : records[position % shape.records][position / shape.records];
}

}  // namespace

std::string savescr_list(const Cells& items) {
    std::string text;
    for (const std::string& item : items) text.append(item).append(";");
    return text;
}

std::optional<Cells> loadscr_list(std::string_view text) {
    const auto pieces = split(text, ';');
    // Every item ends with a semicolon, so a complete text leaves an empty last piece.
    if (!pieces.back().empty()) return std::nullopt;
    return Cells(pieces.begin(), pieces.end() - 1);
}

std::string savescr_tab(const Records& records, Lying lying) {
    const GridShape shape{records.size(), records.front().size(), lying};
    std::string text = heading(shape);
    for (std::size_t position = 0; position < shape.records * shape.fields; ++position) {
        text.append(cell_at(records, shape, position)).append(";");
    }
    return text;
}

std::optional<Records> loadscr_tab(std::string_view text, GridShape shape) {
    const std::string expected = heading(shape);
    if (!text.starts_with(expected)) return std::nullopt;
    const auto cells = split(text.substr(expected.size()), ';');
    // The closing semicolon adds a piece: six cells need at least seven.
    if (cells.size() <= shape.records * shape.fields) return std::nullopt;

    Records records(shape.records, Cells(shape.fields));
    for (std::size_t position = 0; position < shape.records * shape.fields; ++position) {
        cell_at(records, shape, position) = cells[position];
    }
    return records;
}

}  // namespace periapsis
