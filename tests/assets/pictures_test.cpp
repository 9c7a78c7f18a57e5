// Checks the rendered portraits for what the partner strip and the enlarged view depend on.

#include "screen/pictures.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/sdl/handles.h"

namespace periapsis {
namespace {

/// The coverage of a picture, 0 to 1: the screen tints it in one colour.
struct Ink {
    int width = 0;
    int height = 0;
    std::vector<double> alpha;

    double at(int x, int y) const { return alpha[static_cast<std::size_t>(y * width + x)]; }
    /// At half the size, a pixel is the mean of four.
    double halved(int x, int y) const {
        return (at(2 * x, 2 * y) + at(2 * x + 1, 2 * y) + at(2 * x, 2 * y + 1) +
                at(2 * x + 1, 2 * y + 1)) /
               4;
    }
};

Ink ink_of(const std::string& name) {
    const std::string path = PERIAPSIS_SOURCE_DIR "/assets/pictures/" + name + ".png";
    const Surface loaded(IMG_Load(path.c_str()));
    if (!loaded) throw std::runtime_error("cannot read " + path);
    const Surface argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    Ink ink{argb->w, argb->h, {}};
    for (int y = 0; y < ink.height; ++y) {
        const std::uint32_t* row = pixel_row(*argb, y);
        for (int x = 0; x < ink.width; ++x) ink.alpha.push_back((row[x] >> 24U) / 255.0);
    }
    return ink;
}

std::vector<std::string> portraits() {
    const std::vector<std::string> names = picture_names();
    std::vector<std::string> found;
    for (const std::string& name : names) {
        if (std::find(names.begin(), names.end(), name + "_x2") != names.end()) {
            found.push_back(name);
        }
    }
    return found;
}

/// How closely two series rise and fall together, -1 to 1.
double correlation(const std::vector<double>& a, const std::vector<double>& b) {
    const auto n = static_cast<double>(a.size());
    double sum_a = 0, sum_b = 0, squares_a = 0, squares_b = 0, products = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        sum_a += a[i];
        sum_b += b[i];
        squares_a += a[i] * a[i];
        squares_b += b[i] * b[i];
        products += a[i] * b[i];
    }
    return (products - sum_a * sum_b / n) /
           std::sqrt((squares_a - sum_a * sum_a / n) * (squares_b - sum_b * sum_b / n));
}

TEST(Pictures, EveryPortraitHasTwoFramesAndADoubleSizedImage) {
    EXPECT_EQ(portraits().size(), 27U);
    for (const std::string& name : portraits()) {
        SCOPED_TRACE(name);
        const Ink sheet = ink_of(name);
        const Ink doubled = ink_of(name + "_x2");
        EXPECT_EQ(sheet.width % 2, 0);
        EXPECT_EQ(doubled.width, sheet.width);
        EXPECT_EQ(doubled.height, 2 * sheet.height);
    }
}

// The strip draws frame 1 dark on the lit panel and frame 0 light on the dark screen; the
// enlarged image is dark on light. Frames in the wrong order, or an enlarged image inked the
// wrong way, would show a negative: pale hair and a dark face.
TEST(Pictures, EveryTintShowsThePortraitTheRightWayOut) {
    for (const std::string& name : portraits()) {
        SCOPED_TRACE(name);
        const Ink sheet = ink_of(name);
        const Ink doubled = ink_of(name + "_x2");
        const int width = sheet.width / 2;
        std::vector<double> frame0, frame1, enlarged;
        for (int y = 0; y < sheet.height; ++y) {
            for (int x = 0; x < width; ++x) {
                const bool off_the_figure = sheet.at(x, y) < 0.05 && sheet.at(width + x, y) < 0.05;
                if (off_the_figure) continue;
                frame0.push_back(sheet.at(x, y));
                frame1.push_back(sheet.at(width + x, y));
                enlarged.push_back(doubled.halved(x, y));
            }
        }
        EXPECT_GT(correlation(frame1, enlarged), 0.8);
        EXPECT_LT(correlation(frame0, enlarged), -0.8);
    }
}

}  // namespace
}  // namespace periapsis
