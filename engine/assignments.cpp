/*
 * Carries out the story's assignment texts on the Starter it is given. perform splits a text at
 * semicolons, lets comscr resolve a piece, and hands the parsed name and value to comscr_assign,
 * which works out the new value and looks for its target among the families, then the story
 * variables, then the flags. The setters also bring about what follows from a change: banners,
 * counters, music, messages or a new cycle. Some of them assign again or dispatch entries, so
 * calls can nest.
 */
#include "engine/assignments.h"

#include <algorithm>
#include <utility>

#include "engine/cycles.h"
#include "engine/dispatch.h"
#include "engine/interface_texts.h"
#include "engine/script.h"
#include "engine/sounds.h"
#include "platform/text.h"

namespace periapsis {
namespace {

// Five seconds at 30 frames a second, since main_step takes one off per frame.
constexpr int banner_frames = 150;
constexpr int location_blink_frames = 30;

void announce(Starter& starter, const Bilingual& text) {
    starter.t_keys_txt = text.in(starter.globals.lang);
    starter.t_keys_warm = highlight_frames;
    starter.t_keys_txt_warm = banner_frames;
}

void find(Starter& starter, const Knowledge& knowledge) {
    starter.openlist.push_back(&knowledge);
    ++starter.curkeys;
    starter.t_keys_on = true;
    // Written straight into the table, past set_variable, so this change sets off no discovery of
    // its own.
    starter.mapvar["new_dialogs"] = 1;
    announce(starter, knowledge.description);
}

void count_crypto_keys(Starter& starter) {
    starter.curkript = 0;
    // Counting afresh keeps the total right when a key is lost and found again. set_variable has
    // stored the new value by now, so that key is included.
    for (int who = person::first_astronaut; who < persons; ++who) {
        if (starter.mapvar.at(crypto_key(who)) != 0) ++starter.curkript;
    }
    announce(starter, starter.curkript == maxkript ? txt_kript_have_full : txt_kript_have);
}

void set_variable(Starter& starter, Variables::value_type& variable, double value) {
    // The value is stored in any case, but only a step away from zero has consequences: 0 to 1 can
    // announce something, 1 to 2 and 2 to 0 are silent, and a later 0 to 1 can announce it again.
    if (std::exchange(variable.second, value) != 0 || value == 0) return;
    if (const Knowledge* knowledge = find_knowledge(variable.first)) find(starter, *knowledge);
    for (int who = person::first_astronaut; who < persons; ++who) {
        if (variable.first == crypto_key(who)) count_crypto_keys(starter);
    }
}

/// 0 stops the timer, 1 lets it run on with the seconds it has, and more sets them.
void set_timer(Timer& row, int value) {
    // A single second cannot be set, as 1 means resume; 0 and -1 stop the timer but keep its
    // seconds.
    row.active = value >= 1;
    if (value > 1) row.seconds = value;
}

void set_visibility(Starter& starter, int who, int value) {
    Person& person = starter.tabmark[who];
    // Whoever has hung up or died stays away until the next cycle.
    if (person.visibility != (person.access ? 1 : 0)) return;
    person.visibility = value == 0 ? 0 : 1;
    // Access once gained is kept here. That lets the check above tell a person who has hung up
    // (visibility 0 with access) from one who has yet to appear (0 without).
    person.access = person.access || person.is_shown();
    if (value == 0) starter.tabhist[who].clear();
}

void kill(Starter& starter, int who, int deadcod) {
    constexpr std::array death_counters{"", "rita_deads", "mikle_deads", "alice_deads",
                                        "boris_deads"};
    Person& person = starter.tabmark[who];
    if (who == person::arhat || !person.is_alive()) return;
    person.deadcod = deadcod;
    // Strictly between 0 and 1, so fade_the_dead takes a hundredth off per frame and reaches 0
    // after 99 of them. Meanwhile set_visibility refuses to touch this person.
    person.visibility = 0.99;

    if (who == person::rita && starter.mapvar.at("rita_on_nightmare") == 1) {
        perform(starter, "nightmare_dead=+;rita_on_nightmare=0");
    }
    comscr_assign(starter, death_counters[who], "+");

    // The standing message must reach the history first, because show_message empties the slots
    // for the death notice.
    if (const Entry last_words = starter.tabakt[who].message(); last_words != entry::none) {
        histscr(starter, last_words);
    }
    show_message(starter, who, entry::death_notice(who));
}

void switch_music(Starter& starter, bool danger) {
    starter.warp_on = false;
    starter.partfix = danger ? Drift::fall : Drift::wander;
    if (starter.music_on) {
        starter.globals.machine.audio.play_music(danger ? sound::music1 : sound::music01);
    }
}

// Cases that break go on to markscr, while those that return skip it.
void set_member(Starter& starter, FamilyName name, int value) {
    switch (name.family) {
        case Family::timer: return set_timer(starter.tabtimer[name.index], value);
        case Family::music: return switch_music(starter, name.index == 1);
        // comscr_assign lets -1 through, and a number of frames must not be negative.
        case Family::anistep: starter.tabanima[name.index].step = std::max(value, 0); return;
        case Family::location:
            starter.tabmark[name.index].location = value;
            starter.timloc = location_blink_frames;
            return;
        case Family::mark: set_visibility(starter, name.index, value); break;
        case Family::dresscod: starter.tabmark[name.index].dresscod = value; break;
        case Family::handcod: starter.tabmark[name.index].handcod = value; break;
        case Family::deadcod: kill(starter, name.index, value); break;
    }
    markscr(starter.tabmark, starter.globals.lang);
}

struct Flag {
    std::string_view name;
    void (*set)(Starter&, int value);
};

// Gives one plain function per member, so that the table can hold its address. 1 switches the
// member on, any other number off, 2 included.
template <bool Starter::*field>
void switch_flag(Starter& starter, int value) {
    starter.*field = value == 1;
}

void switch_clock(Starter& starter, int value) {
    starter.t_timer_on = value == 1;
    starter.t_timer_warm = highlight_frames;
}

void show_partner(Starter& starter, int who) {
    // The value can be anything from -1 to longest_timer; one that is no person leaves the partner
    // as it was.
    if (who >= 0 && who < persons) starter.markakt = who;
}

constexpr auto flags = std::to_array<Flag>({
    {"newcicle_on", switch_flag<&Starter::newcicle_on>},
    {"t_keys_on", switch_flag<&Starter::t_keys_on>},
    {"t_kript_on", switch_flag<&Starter::t_kript_on>},
    {"t_warp_on", switch_flag<&Starter::t_warp_on>},
    {"t_delete_on", switch_flag<&Starter::t_delete_on>},
    {"graviset", switch_flag<&Starter::graviset>},
    {"t_time_on", switch_clock},  // Without the "r", or it would belong to the timer family.
    {"m_akt", show_partner},
    {"newcicle", [](Starter& starter, int /*value*/) { newciclescr(starter); }},
});

const Flag* find_flag(std::string_view name) {
    for (const Flag& flag : flags) {
        if (flag.name == name) return &flag;
    }
    return nullptr;
}

std::optional<double> new_value(const Starter& starter, std::string_view name,
                                std::string_view text) {
    const auto number = [&](std::string_view operand) -> std::optional<double> {
        const Value value = comscr_varvalue(starter, operand);
        if (const double* found = std::get_if<double>(&value)) return *found;
        return std::nullopt;
    };
    // With 3 as the old value, "+" gives 4, "+2" gives 5 and "-" gives 2. "-" counts as a step
    // only when it stands alone: "-5" is looked up as an operand. Without a numeric value for an
    // operand or, in a step, for the name itself, there is no result and the assignment is
    // dropped.
    if (text != "-" && !text.starts_with('+')) return number(text);

    const auto old = number(name);
    const auto step = text == "-" ? -1.0 : text == "+" ? 1.0 : number(text.substr(1));
    if (!old || !step) return std::nullopt;
    return *old + *step;
}

}  // namespace

void comscr_assign(Starter& starter, std::string_view name, std::string_view value_text) {
    const auto value = new_value(starter, name, value_text);
    if (!value) return;
    // Clamped before the cast, since converting a double beyond the range of int is undefined.
    // Variables get the unclamped value with its fraction, while families and flags get this one.
    const auto whole = static_cast<int>(std::clamp<double>(*value, -1, longest_timer));

    if (const auto member = parse_family(name)) {
        set_member(starter, *member, whole);
    } else if (const auto variable = starter.mapvar.find(name); variable != starter.mapvar.end()) {
        set_variable(starter, *variable, *value);
    } else if (const Flag* flag = find_flag(name)) {
        flag->set(starter, whole);
    }
}

void perform(Starter& starter, std::string_view assignments) {
    // A piece that does not parse is skipped and the rest still run. After "newcicle=1" they act
    // on the cycle just begun.
    for (const std::string_view piece : split(assignments, ';')) {
        if (const auto assignment = parse_relation(comscr(starter, piece))) {
            comscr_assign(starter, assignment->left, assignment->right);
        }
    }
}

bool is_assignment(const Starter& starter, std::string_view text) {
    const auto assignment = parse_relation(text);
    if (!assignment || assignment->sign != '=') return false;
    const std::string_view name = assignment->left;
    // Tests the text as it stands, without the comscr pass that perform makes, and looks the name
    // up in the same three places as comscr_assign.
    return new_value(starter, name, assignment->right) &&
           (parse_family(name) || starter.mapvar.contains(name) || find_flag(name) != nullptr);
}

}  // namespace periapsis
