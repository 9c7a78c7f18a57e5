// The music and sounds, by their asset names.
#pragma once

#include <array>
#include <string_view>

namespace periapsis::sound {

inline constexpr std::string_view music01 = "music01";            ///< The main theme's first half.
inline constexpr std::string_view music02 = "music02";            ///< Its second half.
inline constexpr std::string_view music1 = "music1";              ///< The danger theme.
inline constexpr std::string_view click_player = "click_player";  ///< An answer was pressed.
inline constexpr std::string_view click_persons = "click_persons";  ///< All typing has ended.

inline constexpr std::array all{music01, music02, music1, click_player, click_persons};

}  // namespace periapsis::sound
