/*
 * Lays out, draws and closes one popup. The constructor only records what to show; the first step
 * makes the text and the box, and later steps keep them, so an open popup does not follow changes
 * in the game. Presses are counted until they close it, and the next step then returns false, on
 * which Messenger drops it.
 */
#include "screen/popup.h"

#include <algorithm>

#include "engine/interface_texts.h"

namespace periapsis {
namespace {

constexpr double dw0 = 4;  ///< The dark margin around the box.

/// Newest first, for as long as there is room.
std::string knowledge_list(const Starter& starter, double room, Font font, Typesetter& typesetter) {
    const Lang lang = starter.globals.lang;
    std::string text(txt_window2.in(lang));
    for (auto found = starter.openlist.rbegin(); found != starter.openlist.rend(); ++found) {
        const std::string_view description = (*found)->description.in(lang);
        text.append("#- ").append(description);
        // The new entry is recognised by comparing texts, so entries with the same description
        // would all be marked.
        if (description == starter.t_keys_txt) text += txt_window2new.in(lang);
        // Tested after each entry is added. With a room of 400 and lines of 20, the list ends once
        // it is 340 high, which keeps space for the closing dots.
        if (typesetter.height(text, font) >= room - 3 * font.line_height) return text + "#...";
    }
    return text;
}

}  // namespace

bool Popup::step(const Starter& starter, Size scene, const Style& style, Typesetter& typesetter) {
    if (!box_) lay_out(starter, scene, style, typesetter);
    return !closed_;
}

void Popup::lay_out(const Starter& starter, Size scene, const Style& style,
                    Typesetter& typesetter) {
    const Lang lang = starter.globals.lang;
    const Rect whole = Rect::of(scene);
    centre_ = whole.centre();
    switch (sett_) {
        case PopupKind::gate_notice:
            txt_ = txt_window0.in(lang);
            // Both sides come from the scene's width: a scene 800 wide gives a box of 400 by 400.
            box_ = Rect::around(centre_, whole.x1 / 2, whole.x1 / 2);
            break;
        case PopupKind::credits:
            txt_ = txt_window1.in(lang);
            // The height is measured from the text, which must therefore be set first.
            box_ =
                Rect::around(centre_, whole.x1 * 6 / 8, typesetter.height(txt_, style.font0) + 8);
            break;
        case PopupKind::knowledge:
            // Here the box comes first, because the list is cut to its height.
            box_ = Rect{whole.x1 / 8, 4, whole.x1 * 7 / 8, whole.y1 - 8};
            txt_ = knowledge_list(starter, box_->height(), style.font0, typesetter);
            break;
        case PopupKind::portrait: {
            // At most double size, and less where the scene is too low: a portrait 300 high in a
            // scene of 450 is scaled by 1.5.
            const double scale = std::min(2.0, whole.y1 / style.portrait.height);
            box_ =
                Rect::around(centre_, style.portrait.width * scale, style.portrait.height * scale);
            break;
        }
    }
}

void Popup::press(Platform platform) {
    // Under html5 the first press leaves the popup open and the second closes it. Elsewhere the
    // first is enough.
    closed_ = ++clicknum_ >= (platform == Platform::html5 ? 2 : 1);
}

void Popup::draw(Painter& painter) const {
    // In the frame that opened it the popup has not been stepped yet, so nothing is drawn, not
    // even the dimming.
    if (!box_) return;
    painter.dim();
    painter.rounded(box_->grown(dw0), painter.style().color_font);
    const bool is_portrait = sett_ == PopupKind::portrait;
    const Color ink = painter.box(*box_, is_portrait);
    if (is_portrait) {
        painter.picture(sprp_, *box_, ink);
    } else {
        painter.text(txt_, centre_, {.color = ink, .wrap = box_->width() - dw0});
    }
}

}  // namespace periapsis
