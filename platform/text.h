// Small tools for text. All text is UTF-8, and lengths count characters, never bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace periapsis {

inline constexpr char32_t replacement_character = U'\uFFFD';

/// Takes the first character off a text that is not empty; a broken one reads as U+FFFD.
char32_t take_character(std::string_view& text);
std::u32string characters(std::string_view text);
int length(std::string_view text);
std::string_view first_characters(std::string_view text, int count);

std::string_view trimmed(std::string_view text);
/// The pieces around every separator, empty ones included.
std::vector<std::string_view> split(std::string_view text, char separator);
/// One pass from left to right, which does not look again at what it has put in.
std::string replaced(std::string_view text, std::string_view from, std::string_view to);
/// Every run of spaces as one space.
std::string collapsed(std::string_view text);

/// The whole number that all of the text spells, if it does.
std::optional<int> whole_number(std::string_view text);

}  // namespace periapsis
