/*
 * Moves the view with a drag and lets it glide to rest after the release. In a frame, drag has to
 * come before step_after, which records the pointer for the next difference.
 */
#include "screen/scroll.h"

#include <algorithm>
#include <cmath>

namespace periapsis {
namespace {

constexpr double scroll_inert = 0.5;  ///< Speed that a glide loses in a frame.
constexpr double scroll_stop = 1;     ///< Speed at which it ends.

}  // namespace

Scroll::Scroll(int scene_height, int winscale)
    : scroll_speed_max_(std::ceil(scene_height / 60.0)),
      scroll_wheel_(scene_height / 20.0),
      winscale_(winscale) {}

void Scroll::start_drag(double pointer_y) {
    scroll_on = true;
    scroll_speed = 0;
    prev_mouse_y_ = pointer_y;
}

void Scroll::drag(double pointer_y) {
    if (!scroll_on) return;
    // A scene 600 high limits the speed to 10, so a pointer that jumps by 30 at a winscale of 1
    // moves the view by 10.
    scroll_speed =
        std::clamp((pointer_y - prev_mouse_y_) / winscale_, -scroll_speed_max_, scroll_speed_max_);
    scroll_dy += scroll_speed;
}

void Scroll::step_after(double pointer_y) {
    if (scroll_on) {
        prev_mouse_y_ = pointer_y;
    } else {
        scroll_dy += scroll_speed;
        const bool stops = std::abs(scroll_speed) <= scroll_stop;
        // copysign slows the glide in either direction. From a speed of 3 it moves 3, 2.5, 2, 1.5
        // and 1, then stops.
        scroll_speed = stops ? 0 : scroll_speed - std::copysign(scroll_inert, scroll_speed);
    }
    // The offset cannot go below zero, whether dragged or gliding.
    scroll_dy = std::max(scroll_dy, 0.0);
}

}  // namespace periapsis
