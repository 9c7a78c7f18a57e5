// A box over the dimmed screen that takes every press until one closes it.
#pragma once

#include <string>

#include "engine/starter.h"
#include "screen/painter.h"

namespace periapsis {

enum class PopupKind { gate_notice, credits, knowledge, portrait };

class Popup {
public:
    explicit Popup(PopupKind sett, Picture sprp = {}) : sett_(sett), sprp_(std::move(sprp)) {}

    /// At the start of every frame after the one that opened it. False once it has been closed.
    bool step(const Starter& starter, Size scene, const Style& style, Typesetter& typesetter);
    void press(Platform platform);
    void draw(Painter& painter) const;

private:
    void lay_out(const Starter& starter, Size scene, const Style& style, Typesetter& typesetter);

    PopupKind sett_;  ///< What it shows.
    Picture sprp_;    ///< The enlarged portrait.
    std::string txt_;
    std::optional<Rect> box_;  ///< Nothing until it has been laid out.
    Point centre_;
    int clicknum_ = 0;  ///< Presses so far.
    bool closed_ = false;
};

}  // namespace periapsis
