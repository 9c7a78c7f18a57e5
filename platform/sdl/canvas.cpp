/*
 * Draws boxes, stencils and tiles straight into the memory of a 32-bit surface. A drawing call
 * first cuts its rectangle to the surface, then walks the rows that remain. Gradients, corners and
 * stencil offsets are still measured from the uncut rectangle, so a shape that hangs over an edge
 * looks the same as if it were whole. Opacity and coverage become integer weights from 0 to 256,
 * with which the new colour is mixed into the old one.
 */
#include "platform/sdl/canvas.h"

#include <algorithm>
#include <cmath>

namespace periapsis {
namespace {

constexpr std::uint32_t solid = 256;

// The clamp matters to the corners of a box, where pixels beyond the arc arrive with a negative
// value and must come out as 0. An opacity of 0.5 gives 128.
std::uint32_t weight_of(double opacity) {
    return static_cast<std::uint32_t>(std::lrint(std::clamp(opacity, 0.0, 1.0) * solid));
}

/// Red and blue lie far enough apart to be mixed in one multiplication.
std::uint32_t mixed(std::uint32_t under, std::uint32_t over, std::uint32_t weight) {
    // The two weights add up to 256, so the largest sum is 0xFF00FF * 256 = 0xFF00FF00, which
    // still fits 32 bits. A weight above 256 would break this. The final mask drops the fraction
    // that red leaves in the gap above blue.
    const auto mix = [&](std::uint32_t channels) {
        return ((over & channels) * weight + (under & channels) * (solid - weight)) / solid &
               channels;
    };
    return 0xFF000000U | mix(0xFF00FFU) | mix(0x00FF00U);
}

/// How far a pixel's centre lies inside a corner's band, at either end of a side.
double into_corner(int at, int start, int length, double radius) {
    // With start 0, length 10 and radius 4, pixel 0 has its centre 0.5 from the edge and gives
    // 3.5, pixel 3 gives 0.5, and pixel 4 gives 0.
    const double from_edge = std::min(at - start, start + length - 1 - at) + 0.5;
    return std::max(radius - from_edge, 0.0);
}

void fill_span(std::uint32_t* pixels, int count, std::uint32_t color, std::uint32_t weight) {
    if (weight == solid) {
        std::fill_n(pixels, count, color);
    } else {
        for (int x = 0; x < count; ++x) pixels[x] = mixed(pixels[x], color, weight);
    }
}

}  // namespace

// Without any overlap the result is all zeros, so the callers' loops do not run.
SDL_Rect Canvas::clipped(const SDL_Rect& rect) const {
    const int left = std::max(rect.x, 0);
    const int top = std::max(rect.y, 0);
    const int width = std::min(rect.x + rect.w, surface_.w) - left;
    const int height = std::min(rect.y + rect.h, surface_.h) - top;
    return width > 0 && height > 0 ? SDL_Rect{left, top, width, height} : SDL_Rect{};
}

void Canvas::clear(Color color) { box({0, 0, surface_.w, surface_.h}, 0, color, color, 1); }

void Canvas::box(const SDL_Rect& rect, double radius, Color top, Color bottom, double opacity) {
    // Half the shorter side is the limit, or the corners at both ends would overlap.
    radius = std::min({radius, rect.w / 2.0, rect.h / 2.0});
    const SDL_Rect area = clipped(rect);
    const int end = area.x + area.w;
    for (int y = area.y; y < area.y + area.h; ++y) {
        std::uint32_t* pixels = pixel_row(surface_, y);
        // In a box 4 rows high the rows get weights 0, 64, 128 and 192.
        const std::uint32_t color = mixed(pixel(top), pixel(bottom), (y - rect.y) * solid / rect.h);
        const double dy = into_corner(y, rect.y, rect.h, radius);
        const int corner = dy > 0 ? static_cast<int>(radius) : 0;
        const int from = std::clamp(rect.x + corner, area.x, end);
        const int to = std::clamp(rect.x + rect.w - corner, from, end);

        const auto round_off = [&](int x) {
            const double dx = into_corner(x, rect.x, rect.w, radius);
            // A pixel whose centre lies right on the arc is half covered. With radius 4 the
            // outermost pixel has dx = dy = 3.5, a distance of about 4.95, and so gets nothing.
            const double inside = std::min(radius + 0.5 - std::sqrt(dx * dx + dy * dy), 1.0);
            pixels[x] = mixed(pixels[x], color, weight_of(inside * opacity));
        };
        for (int x = area.x; x < from; ++x) round_off(x);
        fill_span(pixels + from, to - from, color, weight_of(opacity));
        for (int x = to; x < end; ++x) round_off(x);
    }
}

void Canvas::stencil(const Mask& mask, int left, int top, Color color, double opacity) {
    const SDL_Rect area = clipped({left, top, mask.size.width, mask.size.height});
    const std::uint32_t ink = pixel(color);
    const std::uint32_t weight = weight_of(opacity);
    for (int y = area.y; y < area.y + area.h; ++y) {
        std::uint32_t* pixels = pixel_row(surface_, y) + area.x;
        // If left is -3, area.x is 0 and reading starts at column 3 of the mask.
        const std::uint8_t* coverage = mask.row(y - top) + (area.x - left);
        for (int x = 0; x < area.w; ++x) {
            const std::uint32_t covered = coverage[x] + coverage[x] / 128U;  // 255 is all of it.
            pixels[x] = mixed(pixels[x], ink, covered * weight / solid);
        }
    }
}

// The pixels replace what is there, without blending, so they must already contain the background.
void Canvas::tile(const std::uint32_t* pixels, int side, int left, int top) {
    const SDL_Rect area = clipped({left, top, side, side});
    for (int y = area.y; y < area.y + area.h; ++y) {
        std::copy_n(pixels + std::ptrdiff_t{y - top} * side + (area.x - left), area.w,
                    pixel_row(surface_, y) + area.x);
    }
}

}  // namespace periapsis
