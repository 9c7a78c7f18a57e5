// Numbers as the story and the save file write them: only "-0123456789.", whatever the locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace periapsis {

/// A whole number has no point; any other has up to ten decimals.
std::string number_text(double number);

/// The number that a text spells; nothing for any other text, or for one too large to be exact.
std::optional<double> itsreal(std::string_view text);

}  // namespace periapsis
