// A stencil: how much of each pixel a text or a picture covers.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/geometry.h"
#include "platform/sdl/handles.h"

namespace periapsis {

struct Mask {
    Size size;
    std::vector<std::uint8_t> coverage;  ///< Row by row.

    const std::uint8_t* row(int y) const {
        return coverage.data() + std::ptrdiff_t{y} * size.width;
    }
};

/// The alpha of one of the frames that lie side by side in a surface.
Mask alpha_of(SDL_Surface& surface, int frame = 0, int frames = 1);

/// Every source pixel counts, so that fine lines survive shrinking.
Mask resized(const Mask& mask, Size size);

}  // namespace periapsis
