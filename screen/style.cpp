#include "screen/style.h"

#include <algorithm>
#include <cmath>

namespace periapsis {
namespace {

constexpr double step_ratio = 1.125;  ///< Between the sizes of two neighbouring font steps.

constexpr double tightest_leading = 1.14;

/// The menu has thirty lines and eleven gaps.
int tallest_line(Size scene) { return (scene.height - 44) / 30; }

int rounded(double value) { return static_cast<int>(std::lround(value)); }

Style style_by_pixels(Size scene, Platform platform) {
    const int pixels = scene.width * scene.height;
    const double if_landscape = scene.height < scene.width ? 0.5 : 1;
    Style style;
    style.font_step = pixels < 400'000 ? 1 : pixels < 560'000 ? 2 : 3;
    if (pixels >= 1'000'000 && platform != Platform::pc) style.font_step = biggest_font_step;
    style.scale_p = pixels < 200'000     ? 0.25
                    : pixels < 400'000   ? 0.5
                    : pixels < 1'000'000 ? if_landscape
                                         : 1;
    style.drawperson = pixels >= 200'000;
    return style;
}

/// The fonts are cut to the scene: the step that it starts with is as large as leaves a
/// conversation about sixty letters wide, and the other steps lie around that.
int natural_font_size(Size scene) {
    const bool has_columns = is_wide(scene) && scene.width >= 1200;
    const int by_width = scene.width / (has_columns ? 90 : 36);
    // A phone on its side gets all that the menu leaves room for, up to a comfortable 14.
    const int by_height = std::max(
        scene.height / 48, std::min(static_cast<int>(tallest_line(scene) / tightest_leading), 14));
    return std::max(std::min(by_width, by_height), 9);
}

/// Ems to a line: airy, unless the menu would then not fit.
double leading(Size scene, int font_size) {
    return std::clamp(static_cast<double>(tallest_line(scene)) / font_size, tightest_leading, 1.26);
}

}  // namespace

Style fontsetscr(Size scene, Platform platform, int savesizefont) {
    Style style = style_by_pixels(scene, platform);
    const int natural_step = style.font_step;
    if (savesizefont >= 0) style.font_step = savesizefont;

    const int natural = natural_font_size(scene);
    const int size = rounded(natural * std::pow(step_ratio, style.font_step - natural_step));
    // The layout's gaps are a few pixels at any size, so a large font brings a margin of its own.
    style.font0 = {size, rounded(size * leading(scene, natural)), std::max(size - 16, 0)};

    // Five portraits must fit across a tall scene, and a partner's column narrows with the font.
    const double ems_wide = is_wide(scene) || style.scale_p < 1 ? 8.8 : 6.8;
    const int quarter = rounded(std::min(size, natural) * ems_wide / 4);
    style.portrait = {4 * quarter, 5 * quarter};

    const bool on_black = platform == Platform::html5;
    style.color_windows = {227, 231, 234};
    style.color_fiol = {69, 69, 147};
    style.color_font = on_black ? Color{} : Color{24, 23, 30};
    style.color_darkfiol = on_black ? Color{} : Color{25, 25, 42};
    return style;
}

}  // namespace periapsis
