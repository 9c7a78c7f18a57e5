/*
 * Draws the boxes and the banner that lie over the conversation, with texts put together from the
 * starter's current state. The menu box is there in any state, while the warp and keys boxes wait
 * for their switches. break_box() decides whether a partner has a break box and where; both
 * drawing and pressing ask it, so they cannot disagree.
 */
#include "screen/header.h"

#include "engine/interface_texts.h"
#include "engine/moves.h"
#include "engine/script.h"
#include "platform/text.h"

namespace periapsis {
namespace {

std::string menu_text(const Starter& starter) {
    std::string text(txt_menu.in(starter.globals.lang));
    // The timer goes on a second line: # breaks the line, and dtxts() fills in the part between
    // the @ signs.
    if (starter.t_timer_on) text += dtxts(starter, "#@timer5@");
    return text;
}

std::string keys_text(const Starter& starter) {
    const Lang lang = starter.globals.lang;
    std::string text(txt_keys.in(lang));
    text += std::to_string(starter.curkeys);
    if (starter.t_kript_on) {
        text.append("#").append(txt_kript.in(lang)).append(std::to_string(starter.curkript));
    }
    return text;
}

void draw_break_boxes(const Messenger& messenger, Painter& painter) {
    const Starter& starter = messenger.starter;
    const std::string_view words = txt_break.in(starter.globals.lang);
    // A column is too narrow for two words side by side.
    const std::string text = replaced(words, " ", messenger.layout.terminal ? "#" : " ");
    // Starts at the first astronaut, so partners before that get no break box.
    for (int who = person::first_astronaut; who < persons; ++who) {
        if (const auto box = break_box(messenger, who)) {
            painter.label(text, *box, {painter.box(*box, starter.t_break_warm != 0)});
        }
    }
}

}  // namespace

std::optional<Rect> break_box(const Messenger& messenger, int who) {
    const int shown = messenger.starter.markakt;
    // Without side columns the layout gives the same rectangle for any partner, so only the shown
    // one may have a box; otherwise several would lie on top of each other.
    const bool has_a_place = messenger.layout.terminal || who == shown;
    if (!has_a_place || !can_break_in(messenger.starter, who)) return std::nullopt;
    return messenger.layout.break_box(who, shown);
}

void draw_header(const Messenger& messenger, Painter& painter) {
    const Starter& starter = messenger.starter;
    const Layout& layout = messenger.layout;
    // The text is centred on yhtxt rather than on the box, one pixel above its middle: with posy0
    // 4 and strh 40 the box runs from 8 to 88 and the text sits at 47.
    const auto header_box = [&](const Rect& rect, bool lit, std::string_view text, bool bold) {
        const Rect room =
            Rect::around({rect.centre().x, layout.yhtxt}, rect.width(), rect.height());
        painter.label(text, room, {.color = painter.box(rect, lit), .bold = bold});
    };

    header_box(layout.ramk_timer, starter.t_timer_warm != 0, menu_text(starter), true);
    if (starter.t_warp_on) {
        header_box(layout.ramk_warp, starter.warp_on, txt_warp_def.in(starter.globals.lang), false);
    }
    if (starter.t_keys_on) {
        header_box(layout.ramk_keys, starter.t_keys_warm != 0, keys_text(starter), false);
    }
    draw_break_boxes(messenger, painter);
}

void draw_banner(const Messenger& messenger, Painter& painter) {
    const Starter& starter = messenger.starter;
    // The banner is there only while its warm counter is not zero.
    if (starter.t_keys_txt_warm == 0) return;
    const Layout& layout = messenger.layout;
    const Point centre{layout.scene.width / 2.0, layout.posy05 / 2};
    const Size size = painter.measure(starter.t_keys_txt);

    painter.bubble(Rect::around(centre, size.width, 2 * size.height).grown(layout.dd));
    // Four copies, each one pixel off diagonally, make an outline. The text itself has to come
    // last to lie on top of them.
    for (const Point shadow : {Point{-1, -1}, Point{1, -1}, Point{-1, 1}, Point{1, 1}}) {
        painter.text(starter.t_keys_txt, centre.moved(shadow.x, shadow.y),
                     {painter.style().color_font});
    }
    painter.text(starter.t_keys_txt, centre, {painter.style().color_windows});
}

}  // namespace periapsis
