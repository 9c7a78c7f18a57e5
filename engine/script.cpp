/*
 * Works out conditions and text fields against a Starter, which it only reads. comscr has a clause
 * parsed, holds compares its two sides, and comscr_varvalue finds what each side stands for; dtxts
 * fills fields on its own path through field_value. The view that comscr returns points into the
 * text it was given, so that text must outlive it.
 */
#include "engine/script.h"

#include "engine/number_text.h"

namespace periapsis {
namespace {

// The index is used unchecked because parse_family has already held it to the size of the family.
// Music and anistep have no value here, so comscr_varvalue goes on to try such a name as a
// variable.
std::optional<int> member_value(const Starter& starter, FamilyName name) {
    switch (name.family) {
        case Family::timer: return starter.tabtimer[name.index].seconds;
        case Family::mark: return starter.tabmark[name.index].access ? 1 : 0;
        case Family::dresscod: return starter.tabmark[name.index].dresscod;
        case Family::handcod: return starter.tabmark[name.index].handcod;
        case Family::deadcod: return starter.tabmark[name.index].deadcod;
        case Family::location: return starter.tabmark[name.index].location;
        default: return std::nullopt;
    }
}

std::string field_value(const Starter& starter, std::string_view name) {
    if (const auto member = parse_family(name); member && member->family == Family::timer) {
        return starter.tabtimer[member->index].clock;
    }
    const auto variable = starter.mapvar.find(name);
    return variable != starter.mapvar.end() ? number_text(variable->second) : "@error@";
}

}  // namespace

// The order decides which meaning wins: a variable called "mark2" would never be reached, since
// the family member is found first.
Value comscr_varvalue(const Starter& starter, std::string_view operand) {
    if (const auto number = itsreal(operand)) return *number;
    if (const auto member = parse_family(operand)) {
        if (const auto value = member_value(starter, *member)) return static_cast<double>(*value);
    }
    if (operand == "graviset") return starter.graviset ? 1.0 : 0.0;
    if (operand == "t_kript_on") return starter.t_kript_on ? 1.0 : 0.0;
    const auto variable = starter.mapvar.find(operand);
    if (variable != starter.mapvar.end()) return variable->second;
    return operand;
}

bool holds(const Starter& starter, const Relation& condition) {
    const Value left = comscr_varvalue(starter, condition.left);
    const Value right = comscr_varvalue(starter, condition.right);
    if (condition.sign == '=') return left == right;
    if (condition.sign == '!') return left != right;
    // A variant orders by its alternative first, so without this check a number would count as
    // less than any text. Equality needs no such care: a number and a text are simply unequal.
    if (!std::holds_alternative<double>(left) || !std::holds_alternative<double>(right)) {
        return false;
    }
    return condition.sign == '<' ? left < right : left > right;
}

std::string_view comscr(const Starter& starter, std::string_view text) {
    const auto clause = parse_clause(text);
    if (!clause) return text;
    return holds(starter, clause->condition) ? clause->then : clause->otherwise;
}

std::string dtxts(const Starter& starter, std::string_view text) {
    std::string result;
    while (true) {
        const auto opening = text.find('@');
        const auto closing =
            opening == std::string_view::npos ? opening : text.find('@', opening + 1);
        // An "@" without a partner stays in the text as it is. Values already filled in are not
        // searched again, so an "@" inside one opens no field.
        if (closing == std::string_view::npos) return result.append(text);
        result.append(text.substr(0, opening));
        result.append(field_value(starter, text.substr(opening + 1, closing - opening - 1)));
        text.remove_prefix(closing + 1);
    }
}

}  // namespace periapsis
