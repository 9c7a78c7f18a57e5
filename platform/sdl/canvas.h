// Filling and blending pixels in memory. Everything here is in display pixels and clips itself.
#pragma once

#include "platform/frame.h"
#include "platform/sdl/mask.h"

namespace periapsis {

class Canvas {
public:
    /// The surface's pixels are 32 bits: unused, red, green, blue.
    explicit Canvas(SDL_Surface& surface) : surface_(surface) {}

    void clear(Color color);
    /// Corners are anti-aliased.
    void box(const SDL_Rect& rect, double radius, Color top, Color bottom, double opacity);
    void stencil(const Mask& mask, int left, int top, Color color, double opacity);
    /// Copies a square of pixels.
    void tile(const std::uint32_t* pixels, int side, int left, int top);

    static std::uint32_t pixel(Color color) {
        return 0xFF000000U | color.red << 16U | color.green << 8U | color.blue;
    }

private:
    SDL_Rect clipped(const SDL_Rect& rect) const;

    SDL_Surface& surface_;
};

}  // namespace periapsis
