// Where everything on the main screen lies. Drawing and hit testing both go by this.
//
//   top strip                     side columns (terminal)
//   | 0 | 1 | 2 | 3 | 4 |         | keys      | MENU |      warp |
//   |     location      |         | 0 | 1 |              | 2 | 3 | 4 |
//   | keys | MENU | warp|         |   |   | conversation |   |   |   |
//   |   conversation    |         |   |   |   with 1     |   |   |   |
#pragma once

#include "engine/starter.h"
#include "screen/style.h"

namespace periapsis {

/// In scene pixels.
struct Layout {
    Size scene;
    bool terminal = false;  ///< Side columns rather than a top strip.
    double dd = 0;          ///< The small gap between boxes and rows.

    double sprwp = 0;   ///< Width of a partner's column.
    double wterm = 0;   ///< Width of the conversation between the columns.
    double posy05 = 0;  ///< Height of a portrait's cell.

    double posx0 = 0;       ///< The conversation's inner width runs from here...
    double posx1 = 0;       ///< ...to here, as if its column began at 0.
    double posy0 = 0;       ///< The conversation's top...
    double posy1 = 0;       ///< ...and its bottom.
    double hy = 0;          ///< Height of every row of it.
    double wx = 0;          ///< Width of an answer button.
    double hramk_busy = 0;  ///< Height of the busy line under the conversation.

    Rect ramk_keys;  ///< The three boxes of the header row.
    Rect ramk_timer;
    Rect ramk_warp;
    double yhtxt = 0;   ///< The middle of their texts.
    double yramk2 = 0;  ///< Top of the break boxes...
    double yramk3 = 0;  ///< ...and their bottom.

    Rect m_ramk;         ///< The menu's frame.
    double m_but_h = 0;  ///< Height of a row in it.

    /// Leaves the same margin at both ends of a bubble.
    double message_width() const { return conversation(0).width() - 2 * (posx0 + dd); }
    double answer_width() const { return wx - 2 * dd; }

    // The columns move with the partner who is shown.
    Rect conversation(int shown) const;
    /// The full width of the partner's share of the strip, as tall as a portrait.
    Rect cell(int who, int shown) const;
    Rect break_box(int who, int shown) const;
    /// -1 where there is nobody.
    int partner_at(Point point, int shown) const;

    Rect answer_button(const Rect& row, int index, int count) const;
};

inline constexpr int menu_rows = 10;
inline constexpr double dy_m_but = 4;  ///< The gap between and around the menu's rows.

/// Lays out a scene. It gets side columns only if `terminal` asks for them and they fit.
Layout font_restart(Size scene, bool terminal, const Style& style, const Starter& starter,
                    Typesetter& typesetter);

}  // namespace periapsis
