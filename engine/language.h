// The game's two languages, and a text that exists in both.
#pragma once

#include <optional>
#include <string_view>

namespace periapsis {

enum class Lang { rus, eng };

struct Bilingual {
    std::string_view rus;
    std::string_view eng;

    constexpr std::string_view in(Lang lang) const { return lang == Lang::rus ? rus : eng; }
};

inline constexpr Bilingual lang_code{"rus", "eng"};

constexpr std::optional<Lang> lang_from_code(std::string_view code) {
    if (code == lang_code.rus) return Lang::rus;
    if (code == lang_code.eng) return Lang::eng;
    return std::nullopt;
}

}  // namespace periapsis
