/*
 * Takes coverage masks from the alpha of SDL surfaces and resizes them. One pass resamples only
 * the width and writes its result transposed, so a second pass over that result handles the height
 * and turns the picture upright again.
 */
#include "platform/sdl/mask.h"

#include <algorithm>
#include <cmath>

namespace periapsis {
namespace {

/// Resamples every row with a tent filter, and turns the result on its side: twice makes a resize.
Mask stretched_and_turned(const Mask& mask, int width) {
    const Size from = mask.size;
    Mask result{{from.height, width}, {}};
    result.coverage.reserve(static_cast<std::size_t>(width) * from.height);

    const double stride = static_cast<double>(from.width) / width;
    // Shrinking 10 pixels to 5 has stride 2 and reach 1.6, so neighbouring tents overlap and no
    // source pixel is skipped. When enlarging, the reach of 1 blends the two nearest pixels.
    const double reach = std::max(stride * 0.8, 1.0);
    std::vector<double> weights;
    for (int x = 0; x < width; ++x) {
        // Pixel centres are matched, not corners: with stride 2, pixel 0 lands on 0.5, midway
        // between source pixels 0 and 1.
        const double centre = (x + 0.5) * stride - 0.5;
        const int first = std::max(static_cast<int>(std::ceil(centre - reach)), 0);
        const int last = std::min(static_cast<int>(centre + reach), from.width - 1);
        weights.clear();
        double total = 0;
        for (int at = first; at <= last; ++at) {
            total += weights.emplace_back(1 - std::abs(at - centre) / reach);
        }
        // Walking down a source column fills one row of the result, which is why push_back meets
        // the pixels in order.
        for (int y = 0; y < from.height; ++y) {
            double sum = 0;
            for (int at = first; at <= last; ++at) sum += weights[at - first] * mask.row(y)[at];
            // Dividing by the weights actually used keeps a solid area at 255 even at the borders,
            // where part of the tent is cut off.
            result.coverage.push_back(static_cast<std::uint8_t>(std::lrint(sum / total)));
        }
    }
    return result;
}

}  // namespace

Mask alpha_of(SDL_Surface& surface, int frame, int frames) {
    const Surface argb(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) return {};
    Mask mask{{argb->w / frames, argb->h}, {}};
    mask.coverage.reserve(static_cast<std::size_t>(mask.size.width) * mask.size.height);
    for (int y = 0; y < mask.size.height; ++y) {
        const std::uint32_t* pixels = pixel_row(*argb, y) + std::ptrdiff_t{frame} * mask.size.width;
        for (int x = 0; x < mask.size.width; ++x) {
            mask.coverage.push_back(static_cast<std::uint8_t>(pixels[x] >> 24U));
        }
    }
    return mask;
}

Mask resized(const Mask& mask, Size size) {
    // This also keeps the stride from being divided by a zero width.
    if (mask.coverage.empty() || size.width <= 0 || size.height <= 0) return {};
    return stretched_and_turned(stretched_and_turned(mask, size.width), size.height);
}

}  // namespace periapsis
