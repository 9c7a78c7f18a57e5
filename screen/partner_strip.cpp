#include "screen/partner_strip.h"

#include <cmath>

#include "engine/captions.h"
#include "platform/text.h"
#include "screen/pictures.h"

namespace periapsis {
namespace {

constexpr int blink_frames = 8;        ///< Of every second, for a partner with something unread.
constexpr double unknown_square = 50;  ///< Stands for a partner who has never been reached.

/// One partner's place in the strip.
struct Cell {
    const Person& person;
    bool is_chosen;
    Rect panel;  ///< Lit for the partner who is shown.
    Rect picture;
    std::string portrait_name;
    Color tint;
};

Cell cell_of(const Messenger& messenger, int who) {
    const Starter& starter = messenger.starter;
    const Layout& layout = messenger.layout;
    const Style& style = messenger.style;
    const Rect share = layout.cell(who, starter.markakt);
    const double width = layout.terminal ? layout.sprwp - 2 * layout.dd : std::floor(share.width());
    const bool is_chosen = who == starter.markakt;
    return {.person = starter.tabmark[who],
            .is_chosen = is_chosen,
            .panel = Rect::around(share.centre(), width, share.height()),
            .picture = Rect::around(share.centre(), style.portrait.width * style.scale_p,
                                    style.portrait.height * style.scale_p),
            .portrait_name = portrait_name(starter.tabmark, who),
            .tint = is_chosen ? style.color_font : style.color_windows};
}

void draw_magnifier(const Cell& cell, Painter& painter) {
    const Rect& panel = cell.panel;
    const Style& style = painter.style();
    if (cell.portrait_name == cell.person.portrait_seen) return;
    // The glass fills one quarter of its picture, and so sits just inside the corner. There it
    // would be lost on a shoulder without a patch of its own.
    const double side = 1.5 * style.font0.size;
    const Rect patch{panel.x1 - side, panel.y1 - side, panel.x1, panel.y1};
    if (style.drawperson) painter.rounded(patch, style.color_windows);
    painter.picture({spr_loupe}, Rect::around({panel.x1, panel.y1}, 2 * side, 2 * side),
                    style.color_font, cell.person.visibility);
}

void draw_present(const Messenger& messenger, const Cell& cell, Painter& painter) {
    const Starter& starter = messenger.starter;
    const Style& style = painter.style();
    const double opacity = cell.person.visibility;
    const auto portrait =
        style.drawperson ? mapsprp(cell.portrait_name, cell.is_chosen) : std::nullopt;

    if (cell.person.unread && starter.tim60 <= blink_frames && !starter.warp_on) {
        if (portrait && !cell.is_chosen) {
            painter.picture(*portrait, cell.picture, style.color_fiol, opacity);
        }
    } else if (portrait && !messenger.held.contains(Key::i)) {
        painter.picture(*portrait, cell.picture, cell.tint, opacity);
    } else {
        painter.label(cell.person.label, cell.panel, {.color = cell.tint, .opacity = opacity});
    }
}

/// Held Down, which also scrolls, shows who is away by label, as held I does for who is here.
void draw_absent(const Messenger& messenger, const Cell& cell, Painter& painter) {
    const Style& style = painter.style();
    if (!cell.person.access) {
        painter.bubble(Rect::around(cell.panel.centre(), unknown_square, unknown_square));
        painter.picture({spr_zero}, cell.picture, style.color_fiol);
    } else if (style.drawperson && !messenger.held.contains(Key::down)) {
        painter.picture({spr_zero}, cell.picture, cell.tint);
    } else {
        painter.label(cell.person.label, cell.panel, {cell.tint});
    }
}

void draw_location(const Messenger& messenger, const Cell& cell, Painter& painter) {
    const Layout& layout = messenger.layout;
    const Style& style = painter.style();
    if (!cell.is_chosen && !(layout.terminal && cell.person.visibility > 0.5)) return;

    const auto place = caption(maplocation, cell.person.location, messenger.game.globals.lang);
    std::string text = style.drawperson ? cell.person.name + '#' : "";
    text += layout.terminal ? replaced(place, ",", "") : replaced(place, "#", " ");
    const double x = layout.terminal ? cell.panel.centre().x : layout.scene.width / 2.0;
    // On a phone the longest captions need the band's spare line.
    painter.text(text, {x, cell.panel.y1},
                 {.color = cell.is_chosen ? style.color_windows : style.color_fiol,
                  .align = Align::top,
                  .wrap = layout.terminal ? Typesetter::unwrapped : layout.message_width()});
}

/// The captions blink twice when somebody has moved.
bool captions_are_hidden(int timloc) { return timloc >= 20 || (timloc >= 1 && timloc <= 6); }

}  // namespace

void draw_partner_strip(const Messenger& messenger, Painter& painter) {
    const Layout& layout = messenger.layout;
    const double width = layout.scene.width;
    // Hides the rows that have scrolled up.
    painter.fill({0, 0, width, layout.posy0}, painter.style().color_font);
    if (!layout.terminal) {
        painter.fill({0, layout.posy0, width, layout.posy0 + 2}, painter.style().color_windows);
    }

    for (int who = 0; who < persons; ++who) {
        const Cell cell = cell_of(messenger, who);
        if (cell.is_chosen) {
            painter.picture({spr_wind_pers}, cell.panel, painter.style().color_windows);
        }
        (cell.person.visibility > 0 ? draw_present : draw_absent)(messenger, cell, painter);
        if (cell.is_chosen) draw_magnifier(cell, painter);
        if (!captions_are_hidden(messenger.starter.timloc)) draw_location(messenger, cell, painter);
    }
}

}  // namespace periapsis
