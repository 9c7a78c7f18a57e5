/*
 * Builds portrait names from a person's codes and looks them up in one table, so that a
 * combination without a drawing gives no picture instead of a wrong name. The same table feeds the
 * list of files to load, where each portrait appears twice, plain and doubled.
 */
#include "screen/pictures.h"

#include <algorithm>
#include <array>

namespace periapsis {
namespace {

// clang-format off
constexpr auto portraits = std::to_array<std::string_view>({
    sprp_an,
    "spr_f1_0", "spr_f1_1", "spr_f1_1_1", "spr_f1_1_5", "spr_f1_2", "spr_f1_2_1", "spr_f1_2_2",
    "spr_f1_3", "spr_f1_3_1", "spr_f1_3_2",
    "spr_m1_0", "spr_m1_0_0", "spr_m1_0_1", "spr_m1_2", "spr_m1_2_0", "spr_m1_2_1", "spr_m1_2_2",
    "spr_f2_2", "spr_f2_4", "spr_f2_6", "spr_f2_7",
    "spr_m2_1", "spr_m2_1_3", "spr_m2_1_4", "spr_m2_2", "spr_m2_5",
});
// clang-format on

bool is_portrait(std::string_view name) {
    return std::find(portraits.begin(), portraits.end(), name) != portraits.end();
}

std::string doubled(std::string_view name) { return std::string(name) + "_x2"; }

}  // namespace

// The index must be one of the five stems. A hand code of -1 means none, while 0 counts as a code:
// the stem spr_f2_ with dress 2 and hand -1 gives spr_f2_2, and spr_m1_ with 0 and 0 gives
// spr_m1_0_0.
std::string portrait_name(const PersonTable& tabmark, int who) {
    constexpr std::array stems{sprp_an, "spr_f1_", "spr_m1_", "spr_f2_", "spr_m2_"};
    std::string name = stems[who];
    if (who == person::arhat) return name;
    name += std::to_string(tabmark[who].dresscod);
    if (tabmark[who].handcod != -1) name.append("_").append(std::to_string(tabmark[who].handcod));
    return name;
}

std::optional<Picture> mapsprp(const std::string& name, bool on_light) {
    // With no picture returned, the strip falls back to the person's label.
    if (!is_portrait(name)) return std::nullopt;
    return Picture{name, on_light ? 1 : 0, 2};
}

std::optional<Picture> mapsprpx2(const std::string& name) {
    // The table holds plain names only, so the check comes before the suffix is added.
    if (!is_portrait(name)) return std::nullopt;
    return Picture{doubled(name)};
}

std::vector<std::string> picture_names() {
    std::vector<std::string> names{spr_anm,  spr_wind_pers, spr_loupe,
                                   spr_zero, spr_missing,   spr_cube};
    for (const std::string_view portrait : portraits) {
        // emplace_back is needed here, as a string_view does not turn into a string implicitly.
        names.emplace_back(portrait);
        names.push_back(doubled(portrait));
    }
    return names;
}

}  // namespace periapsis
