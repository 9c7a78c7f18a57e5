/*
 * Gives the story variables their values for a new game and for each later cycle. Both paths share
 * begin_cycle, which overwrites everything that the loop takes back. What only fresh_variables
 * sets survives a rewind, apart from the two variables that rewind_variables changes itself. The
 * list that a name stands in therefore decides whether the player keeps it.
 */
#include "engine/variables.h"

#include <array>

#include "engine/knowledge.h"

namespace periapsis {
namespace {

// clang-format off
constexpr std::array zero_in_every_cycle{
    "new_dialogs", "end_for_station", "clothes_for_mikle", "rita_on_nightmare", "breaking_fail",
    "rita_wait_girldoor", "rita_about_alice", "boris_panic", "rock_sample", "broken_drill",
    "boris_monolog", "boris_monolog_k", "boris_monolog_s", "postrepairs", "those_in_tech",
    "deadtest", "those_aa", "cubenum", "return_park", "return_ship", "return_jungle", "return_star",
    "prize_ship", "prize_jungle", "prize_star", "prize_all", "ship_on", "jungle_on", "star_on",
    "secret_on", "kripts", "park_bracelet", "park_amphibian", "ice_water", "mikle_seez",
};

// begin_cycle does not touch these, so their values last from one cycle to the next. A name moved
// from here to the list above would be forgotten at every rewind.
constexpr std::array zero_in_a_new_game{
    "kript1", "kript2", "kript3", "kript4", "help1", "rita_on_book", "test1", "for_connect_to_rita",
    "vector_set_rita", "test2", "dead_in_all_tunnel", "nightmare_dead", "peccavi",
    "trail_to_nowhere", "space_orient", "fail_breaking", "point_return_2", "rita_deads",
    "mikle_deads", "alice_deads", "boris_deads", "repeat_park", "kill_on_solar", "final",
    "alice_partner", "happypoints", "borisdeadfinal", "borisfinal", "miklefinal", "mikledeadfinal",
    "alicemomentdead",
};

/// Each lets one of Arhat's hints through once.
constexpr std::array armed_hints{
    "help2", "help3", "help4", "help5", "help6", "help7", "help8", "help10", "help11", "help12",
};
// clang-format on

struct CycleValue {
    const char* name;
    // Used for every beginning except the return point, the first start included.
    double from_the_top;
    double at_return_point;
};

// Variables that start a cycle at something other than zero, or whose start depends on the
// beginning: "lotoses" is 2 from the top but 3 at the return point. No name here is also in
// zero_in_every_cycle, so neither loop in begin_cycle overwrites the other.
constexpr auto cycle_values = std::to_array<CycleValue>({
    {"course_mikle", -1, -1},
    {"mikle_attack", -1, -1},
    {"worldnum", -1, -1},
    {"repeat_shrift", 1, 1},
    {"instruments", 3, 3},
    {"attempts", 3, 3},
    {"gravitation", 1, 0},
    {"medicine_chest", 1, 0},
    {"lotoses", 2, 3},
    {"unlock_girldoor", 0, 1},
    {"clear_girldoor", 0, 1},
    {"trust_rita", 0, 1},
    {"rita_out_alice", 0, 1},
    {"monster_killer", 0, 1},
});

// Assigning through the map adds a missing name and resets an existing one, so the same code
// serves an empty map and a played one. The random values are drawn anew for each cycle.
void begin_cycle(Variables& mapvar, Beginning beginning, Random& random) {
    for (const char* name : zero_in_every_cycle) mapvar[name] = 0;
    for (const CycleValue& value : cycle_values) {
        mapvar[value.name] =
            beginning == Beginning::return_point ? value.at_return_point : value.from_the_top;
    }
    mapvar["vector_true_rita"] = random.between(0, 1);
    mapvar["rock_surf"] = random.between(0, 1);
    mapvar["jungle_amphibian"] = random.between(0, 2);
}

}  // namespace

// The complete set of names comes from here. A variable that is left out of all these lists and
// assignments is not in the map when the game starts.
Variables fresh_variables(Random& random) {
    Variables mapvar;
    begin_cycle(mapvar, Beginning::first_start, random);
    for (const char* name : zero_in_a_new_game) mapvar[name] = 0;
    for (const Knowledge& knowledge : keyshavemap) mapvar[std::string(knowledge.name)] = 0;
    for (const char* name : armed_hints) mapvar[name] = 1;
    mapvar["help9"] = 2;  // The second cycle arms it.
    mapvar["zombi_hand"] = random.between(0, 1);
    mapvar["replay"] = 1;
    return mapvar;
}

// Expects a map made by fresh_variables. Knowledge, hints and the other lasting values are left as
// they are.
void rewind_variables(Variables& mapvar, Beginning beginning, Random& random) {
    begin_cycle(mapvar, beginning, random);
    // The creature turns round, so that last cycle's answer cannot simply be repeated.
    mapvar["zombi_hand"] = mapvar["zombi_hand"] == 0 ? 1 : 0;
    // A new game starts at 1, so this is the number of the current cycle: 2 after the first
    // rewind.
    mapvar["replay"] += 1;
}

}  // namespace periapsis
