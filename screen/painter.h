// The messenger's look: its two kinds of box, its text and its pictures, added to a frame.
#pragma once

#include <string_view>

#include "platform/frame.h"
#include "platform/typesetter.h"
#include "screen/style.h"

namespace periapsis {

/// Which point of a text lies on its anchor.
enum class Align { centre, left, top };

struct Pen {
    Color color;
    Align align = Align::centre;
    double wrap = Typesetter::unwrapped;
    double opacity = 1;
    bool bold = false;
};

class Painter {
public:
    /// Also gives the frame the style's background.
    Painter(Frame& frame, Typesetter& typesetter, const Style& style);

    const Style& style() const { return style_; }
    /// Of a text that is not wrapped.
    Size measure(std::string_view text) const;

    void fill(const Rect& rect, Color color, double opacity = 1);
    void rounded(const Rect& rect, Color color);
    /// Darkens all that has been drawn so far.
    void dim();
    /// Dark with a light outline, or all light when lit. Gives the colour for a text on it.
    Color box(const Rect& rect, bool lit = false);
    /// A dark gradient with an outline in the accent colour.
    void bubble(const Rect& rect);

    void text(std::string_view text, Point anchor, const Pen& pen);
    /// Centred and unwrapped, in smaller letters where the font in use would not fit the room.
    void label(std::string_view text, const Rect& room, const Pen& pen);
    void picture(const Picture& picture, const Rect& rect, Color tint, double opacity = 1);

private:
    void write(std::string_view text, Point anchor, const Pen& pen, Font font);
    double radius() const;
    void panel(const Rect& outline, Color top, Color bottom);

    Frame& frame_;
    Typesetter& typesetter_;
    const Style& style_;
};

}  // namespace periapsis
