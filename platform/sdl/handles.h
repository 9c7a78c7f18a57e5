// Ownership of what C libraries hand out.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/result.h"

namespace periapsis {

template <auto release>
struct Releaser {
    template <class Object>
    void operator()(Object* object) const {
        release(object);
    }
};

template <class Object, auto release>
using Handle = std::unique_ptr<Object, Releaser<release>>;

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

/// Calls a library's shut-down when it goes out of scope.
template <auto shut_down>
struct ShutDown {
    ShutDown() = default;
    ShutDown(const ShutDown&) = delete;
    ShutDown& operator=(const ShutDown&) = delete;
    ~ShutDown() { shut_down(); }
};

inline Failure sdl_failure(const std::string& what) { return {what + ": " + SDL_GetError()}; }

/// One row of a surface with 32 bits to a pixel.
inline std::uint32_t* pixel_row(const SDL_Surface& surface, int y) {
    return static_cast<std::uint32_t*>(surface.pixels) + std::ptrdiff_t{y} * (surface.pitch / 4);
}

}  // namespace periapsis
