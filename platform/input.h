// What the player did since the last frame. Positions are in scene pixels.
#pragma once

#include <set>
#include <variant>
#include <vector>

#include "platform/geometry.h"

namespace periapsis {

enum class Key { left, right, up, down, end, space, escape, enter, i };

/// The left mouse button, or the first finger.
struct Press {
    Point at;
};
struct Release {};
struct Wheel {
    double notches;  ///< Positive is up.
};

using InputEvent = std::variant<Press, Release, Wheel, Key>;

struct Input {
    std::vector<InputEvent> events;  ///< In the order in which they happened.
    Point pointer;
    std::set<Key> held;
};

}  // namespace periapsis
