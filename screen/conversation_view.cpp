/*
 * Draws the shown partner's conversation upwards from its lowest row. answer_row() fixes that row
 * from the layout, the scroll offset and the busy line, and input handling uses it too.
 * draw_conversation() then places answers and message, moving one row up after each, and hands the
 * next free row to the history. All rows share the height hy and the gap dd, so a row's place
 * follows from its number alone.
 */
#include "screen/conversation_view.h"

#include <algorithm>

#include "engine/interface_texts.h"
#include "engine/moves.h"
#include "engine/script.h"
#include "engine/typing.h"
#include "platform/text.h"

namespace periapsis {
namespace {

constexpr int a_moment = 10;      ///< Seconds.
constexpr int a_long_time = 900;  ///< Seconds.

bool is_busy(const Starter& starter) { return starter.tabtimer[starter.markakt].is_counting(); }

// Up to 10 seconds gives a short text without the name; 11 to 900 names the partner, and from 901
// on the wording for a long absence is used. The square brackets enclose all three.
std::string busy_text(const Starter& starter) {
    const int who = starter.markakt;
    const int seconds = starter.tabtimer[who].seconds;
    const auto gendered = [&](const Bilingual& male, const Bilingual& female) {
        return (person::is_female(who) ? female : male).in(starter.globals.lang);
    };
    std::string text = "[";
    if (seconds <= a_moment) return text.append(gendered(txt_smallbusy_m, txt_smallbusy_f)) + ']';
    text.append(starter.tabmark[who].name).append(" ");
    text += seconds > a_long_time ? gendered(txt_bigbusy_m, txt_bigbusy_f)
                                  : gendered(txt_busy_m, txt_busy_f);
    return text + ']';
}

// Moves a row up without resizing it. With hy 60 and dd 8, two rows are 136 pixels.
Rect rows_above(const Rect& row, double rows, const Layout& layout) {
    const double rise = rows * (layout.hy + layout.dd);
    return {row.x0, row.y0 - rise, row.x1, row.y1 - rise};
}

void draw_message(Painter& painter, const Layout& layout, const Rect& row, std::string_view text) {
    painter.bubble({row.x0 + layout.dd, row.y0, row.x1 - layout.dd, row.y1});
    const Point start{row.x0 + layout.posx0 + layout.dd, row.centre().y};
    // Notices stand in the middle; other messages begin at the left margin, and both wrap at the
    // same width.
    const bool centred = is_notice(text);
    painter.text(text, centred ? row.centre() : start,
                 {.color = painter.style().color_windows,
                  .align = centred ? Align::centre : Align::left,
                  .wrap = layout.message_width()});
}

void draw_given_answer(Painter& painter, const Layout& layout, const Rect& row,
                       std::string_view text) {
    // Only as wide as an answer button and wrapped like one, so a given answer takes the same
    // lines as it did on its button.
    painter.bubble(Rect::around(row.centre(), layout.wx, layout.hy));
    painter.text(text, row.centre(),
                 {.color = painter.style().color_windows, .wrap = layout.answer_width()});
}

void draw_answers(const Messenger& messenger, Painter& painter, const Rect& row) {
    const Starter& starter = messenger.starter;
    const Layout& layout = messenger.layout;
    const auto answers = offered_answers(starter, starter.markakt);
    const int count = static_cast<int>(answers.size());
    for (int index = 0; index < count; ++index) {
        const Rect button = layout.answer_button(row, index, count);
        const std::string text = dtxts(starter, starter.tabtxt[answers[index]].text());
        // box() supplies the text's colour and, being an argument, runs before the text is drawn.
        // A leading asterisk makes the answer bold.
        painter.text(text, button.centre(),
                     {.color = painter.box(button),
                      .wrap = layout.answer_width(),
                      .bold = text.starts_with('*')});
    }
}

void draw_history(const Messenger& messenger, Painter& painter, const Rect& newest_row) {
    const Starter& starter = messenger.starter;
    const Layout& layout = messenger.layout;
    const History& history = starter.tabhist[starter.markakt];

    // Rows that have been scrolled out at the bottom cost nothing.
    const double below = std::max(newest_row.y0 - layout.scene.height, 0.0);
    // Age 0 is the newest item. With rows 68 pixels apart, a scene 720 high and the newest row at
    // 1000, 280 / 68 starts at age 4, whose top is 728. Rounding down may keep one hidden row but
    // cannot skip a visible one.
    for (auto age = static_cast<std::size_t>(below / (layout.hy + layout.dd)); age < history.size();
         ++age) {
        const Rect row = rows_above(newest_row, static_cast<double>(age), layout);
        // Older rows lie higher still, so the first one wholly above the scene ends the loop.
        if (row.y1 < 0) break;
        // The history grows at its end, so age counts back from the last item. The item's column
        // picks which wording of the event is shown.
        const HistoryItem item = history[history.size() - 1 - age];
        const Event& event = starter.tabtxt[item.entry];
        const std::string text = collapsed(dtxts(starter, event.wording[item.column]));
        (event.cat == Kind::but ? draw_given_answer : draw_message)(painter, layout, row, text);
    }
}

}  // namespace

Rect answer_row(const Messenger& messenger) {
    const Layout& layout = messenger.layout;
    Rect row = layout.conversation(messenger.starter.markakt);
    // A positive scroll_dy pushes the rows down and brings older ones into view. The busy line's
    // text is placed from this row, so it scrolls along.
    row.y1 += messenger.scroll.scroll_dy;
    if (is_busy(messenger.starter)) row.y1 -= layout.hramk_busy + layout.dd;
    row.y0 = row.y1 - layout.hy;
    return row;
}

void draw_conversation(const Messenger& messenger, Painter& painter) {
    const Starter& starter = messenger.starter;
    const Layout& layout = messenger.layout;
    const Slots& slots = starter.tabakt[starter.markakt];
    Rect row = answer_row(messenger);

    if (is_busy(starter)) {
        // The middle of the band that answer_row() left free. With a bottom at 700, hramk_busy 44
        // and dd 8, the row ends at 648 and the text is centred at 678.
        painter.text(busy_text(starter),
                     {row.centre().x, row.y1 + layout.dd + layout.hramk_busy / 2},
                     {.color = painter.style().color_windows, .wrap = layout.message_width()});
    }
    // The row is kept free while the message is typed, so that nothing jumps when it is done.
    if (slots.has_answers()) {
        draw_answers(messenger, painter, row);
        row = rows_above(row, 1, layout);
    }
    // Without answers the message takes the lowest row itself, and without a message the history
    // moves down in its place.
    if (slots.message() != entry::none) {
        draw_message(painter, layout, row, typed_text(starter, starter.markakt));
        row = rows_above(row, 1, layout);
    }
    draw_history(messenger, painter, row);
}

}  // namespace periapsis
