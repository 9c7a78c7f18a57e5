/*
 * Converts between numbers and plain decimal text by handling the digits itself, so no locale can
 * change the point. number_text rounds to ten decimals, and itsreal accepts nothing but digits,
 * one point and a leading minus.
 */
#include "engine/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace periapsis {
namespace {

constexpr double largest = 1e15;
constexpr std::int64_t ten_decimals = 10'000'000'000;

bool all_digits(std::string_view text) {
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

std::string number_text(double number) {
    double whole = 0;
    const double fraction = std::modf(std::min(std::abs(number), largest), &whole);
    const std::int64_t decimals = std::llround(fraction * ten_decimals);

    // Rounding can fill the fraction up: 0.99999999999 gives 10,000,000,000 decimals, which carry
    // 1 into the whole part and print as "1".
    std::string text = std::to_string(std::llround(whole) + decimals / ten_decimals);
    if (decimals % ten_decimals != 0) {
        // The leading 1 keeps the zeros after the point, and then makes way for it.
        text += std::to_string(ten_decimals + decimals).replace(0, 1, 1, '.');
        text.erase(text.find_last_not_of('0') + 1);
    }
    // A tiny negative number that rounds to nothing is written "0", not "-0".
    return number < 0 && text != "0" ? '-' + text : text;
}

std::optional<double> itsreal(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative) text.remove_prefix(1);
    const std::string_view whole = text.substr(0, text.find('.'));
    const std::string_view decimals = text.substr(std::min(whole.size() + 1, text.size()));
    // One side of the point may be empty, as in "5." or ".5", but not both.
    if (whole.size() + decimals.size() == 0 || !all_digits(whole) || !all_digits(decimals)) {
        return std::nullopt;
    }

    // One division at the end makes "0.99" the very double that 0.99 is.
    double digits = 0;
    double scale = 1;
    for (const char digit : whole) digits = digits * 10 + (digit - '0');
    if (digits > largest) return std::nullopt;
    for (const char digit : decimals.substr(0, 15)) {
        digits = digits * 10 + (digit - '0');
        scale *= 10;
    }
    return (negative ? -digits : digits) / scale;
}

}  // namespace periapsis
