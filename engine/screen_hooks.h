// The few things that the rules ask of the screen. Left as they are, the game runs without one.
#pragma once

namespace periapsis {

class ScreenHooks {
public:
    virtual ~ScreenHooks() = default;

    /// Ends the main scene and begins it anew, once the code that is now running has finished.
    virtual void restart_scene() = 0;

    /// The start-up has the texts ready: choose the fonts, lay out, set up the background.
    virtual void set_up() {}
    /// Tell the player that an answer is locked behind a knowledge.
    virtual void open_gate_notice() {}
    /// A row was added below: scroll by as much, so that the view stays where it is.
    virtual void hold_view() {}
    /// Once a second: if the window has changed size, start the scene anew to fit it.
    virtual void check_size() {}
    /// Once a frame, while the background is animated.
    virtual void step_background() {}
};

}  // namespace periapsis
