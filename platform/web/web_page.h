// The page as the game's window: what comes in through it, and the frames that go out.
#pragma once

#include <optional>

#include "platform/stage.h"
#include "platform/window.h"

namespace periapsis {

class WebPage final : public Window {
public:
    /// The viewport in device pixels.
    Size display_size() const override;
    /// The viewport in the page's own pixels.
    Size window_size() const override;
    /// A page fills its tab, and may ask for no more unless the player does.
    void go_full_screen() override {}
    void open_web_page(std::string_view address) override;

    /// Returns at once. The page then drives the stage for as long as it is open.
    void run(Stage& stage);

    Input input;
    void step();
    void paint(bool even_if_unchanged);
    void leave();

private:
    Stage* stage_ = nullptr;
    Frame frame_;
    bool is_painted_ = false;
    bool has_left_ = false;  ///< No frame has run since the scene was told to leave.
};

}  // namespace periapsis
