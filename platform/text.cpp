/*
 * Reads and cuts UTF-8 text. take_character shortens the view it is given by one character, and
 * characters, length and first_characters call it in a loop, so all of them agree on what one
 * character is, broken bytes included. The rest work on bytes, which suits ASCII separators
 * because longer UTF-8 characters have no byte below 0x80. Returned views point into the caller's
 * text and last no longer than it does.
 */
#include "platform/text.h"

#include <bit>
#include <charconv>

namespace periapsis {

char32_t take_character(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones tell the length: 0xD0 is 11010000, so two bytes. A single one marks a
    // continuation byte, which cannot begin a character.
    const int bytes = std::countl_one(lead);
    if (bytes == 0) return lead;
    if (bytes == 1 || bytes > 4) return replacement_character;

    // Keeps the lead byte's own bits. For 0xD0 0x96, 0xD0 & 0x1F is 0x10, and 0x10 << 6 | 0x16
    // makes U+0416.
    char32_t character = lead & (0x7FU >> bytes);
    for (int taken = 1; taken < bytes; ++taken) {
        // The byte that does not fit stays in the text, to be read as the start of the next
        // character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return replacement_character;
        character = character << 6U | static_cast<char32_t>(text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

std::u32string characters(std::string_view text) {
    std::u32string result;
    while (!text.empty()) result += take_character(text);
    return result;
}

int length(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count) take_character(text);
    return count;
}

std::string_view first_characters(std::string_view text, int count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) take_character(rest);
    return text.substr(0, text.size() - rest.size());
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos;
         end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What is left after the last separator. An empty text so gives one empty piece, not none.
    pieces.push_back(text);
    return pieces;
}

std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (auto at = text.find(from); at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string collapsed(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (const char byte : text) {
        if (byte != ' ' || !result.ends_with(' ')) result += byte;
    }
    return result;
}

std::optional<int> whole_number(std::string_view text) {
    int number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Empty text and numbers too large for an int set the error, while "12a" stops before the end.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

}  // namespace periapsis
