/*
 * Puts a single notice in a bubble at the centre of the view and, at its first step, asks the
 * stage for the Messenger scene.
 */
#include "screen/loading_notice.h"

#include "screen/messenger.h"
#include "screen/painter.h"

namespace periapsis {

void Prevstart::step(const Input& /*input*/) { game_.stage.go_to<Messenger>(game_); }

void Prevstart::draw(Frame& frame) const {
    constexpr std::string_view notice = " # Loading... # ";
    // This scene holds no Starter and so no saved font size, which is why the biggest step is
    // passed.
    const Style style = fontsetscr(frame.view.size, game_.globals.platform, biggest_font_step);
    Painter painter(frame, game_.typesetter, style);

    const Point centre = Rect::of(frame.view.size).centre();
    const Size size = painter.measure(notice);
    painter.bubble(Rect::around(centre, size.width, size.height));
    painter.text(notice, centre, {style.color_windows});
}

}  // namespace periapsis
