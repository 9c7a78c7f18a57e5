// The grammar of the story's links and assignments. Nothing here looks at the state of a game.
//
//   link        74,75?mark2=0:,76/;,77?water_is_aid=1:,78/,T;
//   assignments help1=0;attempts=-;?test1=1:rita_on_book=1/test1=0
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/roles.h"

namespace periapsis {

/// Two texts around the first of the signs = > < !, which is the shape of conditions and of
/// assignments alike.
struct Relation {
    std::string_view left;
    char sign;
    std::string_view right;
};
std::optional<Relation> parse_relation(std::string_view text);

/// "?condition:then/otherwise"
struct Clause {
    Relation condition;
    std::string_view then;
    std::string_view otherwise;
};
std::optional<Clause> parse_clause(std::string_view text);

/// Cuts a link into plain stretches and clauses; a clause keeps its "?" and loses its ";".
std::vector<std::string_view> link_pieces(std::string_view link);
/// The numbers of a list between commas. Anything else in it is passed over.
std::vector<Entry> listed_entries(std::string_view list);
/// Every entry that a link names, under whatever condition.
std::vector<Entry> link_targets(std::string_view link);

bool is_well_formed_link(std::string_view link);
bool is_well_formed_varset(std::string_view assignments);

/// A name made of one of these words and a number addresses a timer row, a person or the music.
enum class Family { timer, mark, dresscod, handcod, deadcod, location, music, anistep };

struct FamilyName {
    Family family;
    int index;
};
/// Nothing for a name without a family word, or with a number that the family does not have.
std::optional<FamilyName> parse_family(std::string_view name);

}  // namespace periapsis
