// The pictures, by their asset names, and which portrait shows a person as they are now.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/person_table.h"
#include "platform/frame.h"

namespace periapsis {

inline constexpr const char* sprp_an = "spr_an";   ///< Arhat-3's one portrait.
inline constexpr const char* spr_anm = "spr_anm";  ///< The measure of a portrait's cell.
inline constexpr const char* spr_wind_pers = "spr_wind_pers";  ///< Behind the shown partner.
inline constexpr const char* spr_loupe = "spr_loupe";      ///< Marks a portrait not yet enlarged.
inline constexpr const char* spr_zero = "spr_zero";        ///< Stands in for a partner who is gone.
inline constexpr const char* spr_missing = "spr_missing";  ///< Enlarged for want of a portrait.
inline constexpr const char* spr_cube = "spr_cube";        ///< The background's particle.

/// The person's stem, then the dress code, then the hand item's if there is one: "spr_f1_1_5".
std::string portrait_name(const PersonTable& tabmark, int who);

/// The strip's portrait of that name, if one has been drawn: for a light ground or a dark one.
std::optional<Picture> mapsprp(const std::string& name, bool on_light);
/// The same portrait at double size, for a light ground.
std::optional<Picture> mapsprpx2(const std::string& name);

/// Every picture file that the game needs.
std::vector<std::string> picture_names();

}  // namespace periapsis
