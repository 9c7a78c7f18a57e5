#include "platform/typesetter.h"

#include <algorithm>
#include <cmath>

#include "platform/text.h"

namespace periapsis {
namespace {

/// Several screens' worth. Clocks and typing make new texts for ever, so it has to be emptied.
constexpr std::size_t most_cached = 256;

/// Latin, Cyrillic and the general punctuation.
constexpr char32_t most_remembered = 0x2200;

/// Where to break a word that is too wide at `fitting`, so that the stop that ends it does not
/// make a line of its own: the last letter goes down with it.
std::size_t keeping_a_letter(std::string_view paragraph, std::size_t fitting) {
    const std::string_view tail = paragraph.substr(fitting, paragraph.find(' ', fitting) - fitting);
    if (tail.empty() || tail.find_first_not_of(".,:;!?\"')»") != std::string_view::npos) {
        return fitting;
    }
    std::size_t end = fitting - 1;
    while (end > 0 && (static_cast<unsigned char>(paragraph[end]) & 0xC0) == 0x80) --end;
    return end > 0 ? end : fitting;
}

}  // namespace

const std::vector<Line>& Typesetter::lines(std::string_view text, Font font, double width) {
    if (cache_.size() > most_cached) cache_.clear();
    const auto [entry, is_new] = cache_.try_emplace({font.size, width, std::string(text)});
    if (is_new) entry->second = set(text, font, width);
    return entry->second;
}

int Typesetter::width(std::string_view text, Font font) {
    double widest = 0;
    for (const Line& line : lines(text, font)) widest = std::max(widest, line.width);
    return static_cast<int>(std::ceil(widest));
}

int Typesetter::height(std::string_view text, Font font, double width) {
    return static_cast<int>(set(text, font, width).size()) * font.line_height;
}

std::vector<Line> Typesetter::set(std::string_view text, Font font, double width) {
    std::vector<Line> lines;
    for (const std::string_view paragraph : split(text, '#')) {
        if (width == unwrapped) {
            lines.push_back({std::string(paragraph), measure(paragraph, font)});
        } else {
            wrap(trimmed(paragraph), font, width - 2 * font.bearing, lines);
        }
    }
    return lines;
}

void Typesetter::wrap(std::string_view paragraph, Font font, double width,
                      std::vector<Line>& lines) {
    do {
        // Byte counts: as much as fits, and the last places in it where a line may end.
        std::size_t fitting = 0;
        std::size_t at_space = 0;
        std::size_t after_hyphen = 0;
        double pen = 0;
        for (std::string_view rest = paragraph; !rest.empty();) {
            // A dash, English or Russian, stays with the word before it.
            const bool before_dash = rest.starts_with(" - ") || rest.starts_with(" — ");
            if (rest.starts_with(' ') && !before_dash) at_space = fitting;
            const char32_t character = take_character(rest);
            pen += advance(character) * font.size;
            if (pen > width && fitting > 0) break;
            fitting = paragraph.size() - rest.size();
            if (character == '-') after_hyphen = fitting;
        }

        std::size_t end = fitting;
        if (fitting < paragraph.size() && at_space + after_hyphen > 0) {
            end = at_space > 0 ? at_space : after_hyphen;
        } else if (fitting < paragraph.size()) {
            end = keeping_a_letter(paragraph, fitting);
        }
        const std::string_view line = trimmed(paragraph.substr(0, end));
        lines.push_back({std::string(line), measure(line, font)});
        paragraph = trimmed(paragraph.substr(end));
    } while (!paragraph.empty());
}

double Typesetter::measure(std::string_view line, Font font) {
    double pen = 0;
    while (!line.empty()) pen += advance(take_character(line)) * font.size;
    return pen;
}

double Typesetter::advance(char32_t character) {
    if (character >= most_remembered) return typeface_.advance(character);
    if (character >= advances_.size()) advances_.resize(character + 1, -1);
    double& known = advances_[character];
    if (known < 0) known = typeface_.advance(character);
    return known;
}

}  // namespace periapsis
