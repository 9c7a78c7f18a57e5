// How far back the conversation is scrolled, and the glide after a drag.
#pragma once

namespace periapsis {

struct Scroll {
    Scroll(int scene_height, int winscale);

    double scroll_dy = 0;     ///< 0 has the newest row at the bottom; more shows older ones.
    double scroll_speed = 0;  ///< Pixels a frame.
    bool scroll_on = false;   ///< A drag is in progress.

    void start_drag(double pointer_y);
    /// Every frame, before the main step...
    void drag(double pointer_y);
    /// ...and after it.
    void step_after(double pointer_y);

    /// Positive is towards older rows.
    void turn_wheel(double notches) { scroll_dy += notches * scroll_wheel_; }
    void show_newest() { scroll_dy = scroll_speed = 0; }

private:
    double scroll_speed_max_;
    double scroll_wheel_;
    int winscale_;
    double prev_mouse_y_ = 0;
};

}  // namespace periapsis
