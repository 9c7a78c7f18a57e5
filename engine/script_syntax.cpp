/*
 * Cuts the story's links, assignments and names into their parts. parse_relation is the base of
 * parse_clause, and link_pieces feeds both link_targets and is_well_formed_link, so a link is
 * checked and followed by the same cuts. Relations, clauses and pieces are views into the caller's
 * text and live no longer than it does.
 */
#include "engine/script_syntax.h"

#include <algorithm>
#include <array>

#include "platform/text.h"

namespace periapsis {
namespace {

constexpr auto npos = std::string_view::npos;

struct FamilyWord {
    std::string_view word;
    Family family;
    int members;
};

constexpr std::array<FamilyWord, 8> family_words{{
    {"timer", Family::timer, timermax},
    {"mark", Family::mark, persons},
    {"dresscod", Family::dresscod, persons},
    {"handcod", Family::handcod, persons},
    {"deadcod", Family::deadcod, persons},
    {"location", Family::location, persons},
    {"music", Family::music, 2},
    {"anistep", Family::anistep, persons},
}};

}  // namespace

// Only the first sign divides, so later ones stay in the right side: "a=b=c" gives "a" and "b=c".
// Either side may be empty.
std::optional<Relation> parse_relation(std::string_view text) {
    const auto sign = text.find_first_of("=><!");
    if (sign == npos) return std::nullopt;
    return Relation{text.substr(0, sign), text[sign], text.substr(sign + 1)};
}

std::optional<Clause> parse_clause(std::string_view text) {
    const auto colon = text.find(':');
    const auto slash = text.find('/');
    // The last test also refuses a missing colon, because npos is greater than any position of the
    // slash.
    if (!text.starts_with('?') || slash == npos || colon > slash) return std::nullopt;
    const auto condition = parse_relation(text.substr(1, colon - 1));
    if (!condition) return std::nullopt;
    return Clause{*condition, text.substr(colon + 1, slash - colon - 1), text.substr(slash + 1)};
}

// From "74,75?mark2=0:,76/;,77" come "74,75", "?mark2=0:,76/" and ",77". A plain stretch leaves
// the "?" in place for the next round, while a clause skips its ";". A clause that is never closed
// runs to the end of the link.
std::vector<std::string_view> link_pieces(std::string_view link) {
    std::vector<std::string_view> pieces;
    while (!link.empty()) {
        const bool is_clause = link.starts_with('?');
        const auto end = std::min(link.find(is_clause ? ';' : '?'), link.size());
        pieces.push_back(link.substr(0, end));
        link.remove_prefix(std::min(is_clause ? end + 1 : end, link.size()));
    }
    return pieces;
}

std::vector<Entry> listed_entries(std::string_view list) {
    std::vector<Entry> entries;
    for (const std::string_view item : split(list, ',')) {
        if (const auto number = whole_number(item)) entries.push_back(*number);
    }
    return entries;
}

std::vector<Entry> link_targets(std::string_view link) {
    std::string everything;
    for (const std::string_view piece : link_pieces(link)) {
        if (const auto clause = parse_clause(piece)) {
            // The commas keep the last number of one part from running into the first of the next:
            // 76 and 77 would otherwise read as 7677.
            everything.append(clause->then).append(",").append(clause->otherwise);
        } else {
            everything.append(piece);
        }
        everything += ',';
    }
    return listed_entries(everything);
}

bool is_well_formed_link(std::string_view link) {
    const auto is_list = [](std::string_view text) {
        return text.find_first_not_of("0123456789,T") == npos;
    };
    const auto is_sound = [&](std::string_view piece) {
        const auto clause = parse_clause(piece);
        return clause ? is_list(clause->then) && is_list(clause->otherwise) : is_list(piece);
    };
    const auto pieces = link_pieces(link);
    // link_pieces accepts an unclosed last clause, so the marks are counted here: "76?a=1:77/78"
    // has one "?" but no ";" and is refused.
    const bool all_closed = split(link, '?').size() == split(link, ';').size();
    return link == "tip" || (all_closed && std::all_of(pieces.begin(), pieces.end(), is_sound));
}

bool is_well_formed_varset(std::string_view assignments) {
    const auto pieces = split(assignments, ';');
    return std::all_of(pieces.begin(), pieces.end(), [](std::string_view piece) {
        if (piece.starts_with('?')) return parse_clause(piece).has_value();
        return piece.empty() || parse_relation(piece).has_value();
    });
}

std::optional<FamilyName> parse_family(std::string_view name) {
    for (const FamilyWord& each : family_words) {
        if (!name.starts_with(each.word)) continue;
        // A missing or unreadable number becomes -1 and fails the range check below, as does one
        // past the family's end, such as "music2".
        const int index = whole_number(name.substr(each.word.size())).value_or(-1);
        if (index >= 0 && index < each.members) return FamilyName{each.family, index};
    }
    return std::nullopt;
}

}  // namespace periapsis
