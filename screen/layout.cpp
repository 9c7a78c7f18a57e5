/*
 * Computes the main screen's geometry from the scene's size, the font and the texts.
 * font_restart() fills a Layout in a fixed order: columns first, since the header needs their gap
 * and heights and the row height needs their widths. The Layout's methods then derive the
 * rectangles that depend on who is shown. Nothing is kept between calls, so a new size, font or
 * language needs a new Layout.
 */
#include "screen/layout.h"

#include <algorithm>
#include <cmath>

#include "engine/interface_texts.h"
#include "platform/text.h"

namespace periapsis {
namespace {

// Rounds down to an even number, 7.9 to 6, so that half of it is still a whole pixel.
double down_to_even(double value) { return std::floor(value / 2) * 2; }

void lay_out_columns(Layout& layout, const Style& style, Typesetter& typesetter) {
    const double width = layout.scene.width;
    const double line = style.font0.line_height;
    // One pixel for each 60 of width, rounded up and at most 8: a width of 400 gives 7.
    layout.dd = std::min(std::ceil(width / 60), 8.0);
    layout.posx0 = 4;
    layout.posx1 = width - 4;
    layout.sprwp = std::max(136, typesetter.width(" местонахождение: ", style.font0));
    layout.wterm = layout.posx1 - layout.posx0 - persons * layout.sprwp;
    // Side columns are given up if the conversation would be narrower than two of them. With five
    // partners and columns of 136, the scene must be at least 960 wide.
    if (layout.wterm < 2 * layout.sprwp) layout.terminal = false;
    // Has to follow the decision above, because only real side columns take width from the
    // conversation.
    if (layout.terminal) layout.posx1 -= persons * layout.sprwp;
    // Four buttons and three gaps fill the inner width: from 4 to 476 with dd 8, each is 112 wide.
    layout.wx = down_to_even((layout.posx1 - layout.posx0 - 3 * layout.dd) / 4);

    layout.posy05 = style.drawperson ? std::ceil(style.portrait.height * style.scale_p / 2) * 2
                                     : down_to_even(6 * line + 4);
    const double caption_band = down_to_even((style.drawperson ? 3 : 2) * line + 4);
    // In the top strip the conversation begins below the portraits and their captions; with side
    // columns it starts near the scene's top.
    layout.posy0 = layout.terminal ? 4 : layout.posy05 + caption_band;
    layout.posy1 = layout.scene.height - 4;
}

void lay_out_header(Layout& layout, const Style& style, Platform platform, Typesetter& typesetter) {
    const double width = layout.scene.width;
    const double line = style.font0.line_height;
    const double strh = platform == Platform::html5 ? line : 2 * line;
    const double strw = typesetter.width("W", style.font0);
    const double half_menu = 4 * strw + std::ceil(strw / 4);
    const double yramk0 = layout.posy0 + 4;
    const double yramk1 = yramk0 + 2 * strh;

    layout.ramk_timer = {width / 2 - half_menu, yramk0, width / 2 + half_menu, yramk1};
    layout.ramk_keys = {layout.dd, yramk0, layout.ramk_timer.x0 - layout.dd, yramk1};
    layout.ramk_warp = {layout.ramk_timer.x1 + layout.dd, yramk0, width - layout.dd, yramk1};
    layout.yhtxt = layout.posy0 + strh + 3;

    // In a side column the break box lies below the portrait and eight lines of text. It is also
    // taller there, as its words stand under each other.
    layout.yramk2 = yramk1 + layout.dd + (layout.terminal ? layout.posy05 + 8 * line : 2);
    layout.yramk3 = layout.yramk2 + (layout.terminal ? 3 : 2) * strh + 4;
    layout.hramk_busy = strh + 4;
}

void lay_out_menu(Layout& layout, const Style& style, Lang lang, Typesetter& typesetter) {
    const double m_but_w = 2 * typesetter.width(txt_m_newcicle.in(lang), style.font0);
    layout.m_but_h = 3 * style.font0.line_height;
    // Each row brings one gap, and one more closes the frame at the far end.
    layout.m_ramk = Rect::around(Rect::of(layout.scene).centre(), m_but_w + 2 * dy_m_but,
                                 (layout.m_but_h + dy_m_but) * menu_rows + dy_m_but);
}

// All rows get the height of the tallest text, so none overflows into its neighbour and rows can
// be found by multiplication. Needs the widths from lay_out_columns(). An empty table gives one
// line.
int tallest_text(const Layout& layout, Font font, const EventTable& table, Typesetter& typesetter) {
    int tallest = font.line_height;
    for (const Event& event : table.tabtxt) {
        if (event.cat == Kind::none) continue;
        const double width =
            event.cat == Kind::txt ? layout.message_width() : layout.answer_width();
        tallest = std::max(tallest, typesetter.height(collapsed(event.wording.txt), font, width));
    }
    return tallest;
}

}  // namespace

Layout font_restart(Size scene, bool terminal, const Style& style, const Starter& starter,
                    Typesetter& typesetter) {
    Layout layout;
    layout.scene = scene;
    layout.terminal = terminal;
    lay_out_columns(layout, style, typesetter);
    lay_out_header(layout, style, starter.globals.platform, typesetter);
    lay_out_menu(layout, style, starter.globals.lang, typesetter);
    layout.hy = tallest_text(layout, style.font0, starter, typesetter);
    return layout;
}

Rect Layout::conversation(int shown) const {
    // The shown partner's column and those before it lie to the left: with partner 1 and columns
    // of 136 the conversation starts at 272.
    const double left = terminal ? (shown + 1) * sprwp : 0;
    return {left, posy0, left + (terminal ? wterm : scene.width), posy1};
}

Rect Layout::cell(int who, int shown) const {
    const double width = terminal ? sprwp : static_cast<double>(scene.width) / persons;
    // Columns after the shown partner are pushed right by the conversation's width. With partner 1
    // shown, columns of 136 and wterm 500, column 2 starts at 772, just where the conversation
    // ends.
    const double left = who * width + (terminal && who > shown ? wterm : 0);
    const double top = terminal ? ramk_keys.y1 + dd : 0;
    return {left, top, left + width, top + posy05};
}

Rect Layout::break_box(int who, int shown) const {
    if (!terminal) return {ramk_keys.x0, yramk2, ramk_keys.x1, yramk3};
    const Rect column = cell(who, shown);
    return {column.x0 + dd, yramk2, column.x1 - dd, yramk3};
}

int Layout::partner_at(Point point, int shown) const {
    // Side columns count all the way down from the portraits' top, the strip all the way up from
    // the conversation's top.
    if (terminal ? point.y <= cell(shown, shown).y0 : point.y >= posy0) return -1;
    for (int who = 0; who < persons; ++who) {
        const Rect column = cell(who, shown);
        // The right edge belongs to the next column, so no point has two partners. A point over
        // the conversation between side columns matches none and gives -1.
        if (point.x >= column.x0 && point.x < column.x1) return who;
    }
    return -1;
}

Rect Layout::answer_button(const Rect& row, int index, int count) const {
    // The spare width is shared among the gaps between and around the buttons. With an inner width
    // of 472 and two buttons of 112, the gap is 82 and they start 86 and 280 pixels into the row.
    const double gap = std::floor((posx1 - posx0 - count * wx) / (count + 1));
    const double left = row.x0 + posx0 + gap + index * (wx + gap);
    return {left, row.y0, left + wx, row.y1};
}

}  // namespace periapsis
