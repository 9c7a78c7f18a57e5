// The window that the game is shown in, and the display behind it. Sizes are in their own pixels.
#pragma once

#include <string_view>

#include "platform/geometry.h"

namespace periapsis {

class Window {
public:
    virtual ~Window() = default;
    virtual Size display_size() const = 0;
    /// In a browser, the size of the page's viewport.
    virtual Size window_size() const = 0;
    virtual void go_full_screen() = 0;
    virtual void open_web_page(std::string_view address) = 0;
};

}  // namespace periapsis
