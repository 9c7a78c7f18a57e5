/*
 * Turns drawing requests into shapes at the end of the frame's list, so that later calls lie over
 * earlier ones. Colours and the usual font come from the style. The frame, the typesetter and the
 * style are held by reference and must outlive the painter.
 */
#include "screen/painter.h"

#include <algorithm>
#include <cmath>

namespace periapsis {

Painter::Painter(Frame& frame, Typesetter& typesetter, const Style& style)
    : frame_(frame), typesetter_(typesetter), style_(style) {
    frame_.background = style_.color_font;
}

Size Painter::measure(std::string_view text) const {
    return {typesetter_.width(text, style_.font0), typesetter_.height(text, style_.font0)};
}

// Corners follow the letters: a font of size 20 gives a radius of 9.
double Painter::radius() const { return std::round(style_.font0.size * 0.45); }

void Painter::fill(const Rect& rect, Color color, double opacity) {
    frame_.shapes.emplace_back(BoxShape{rect, 0, color, color, opacity});
}

void Painter::rounded(const Rect& rect, Color color) {
    frame_.shapes.emplace_back(BoxShape{rect, radius(), color, color});
}

// Goes over a rounded box of the same rectangle, with corners one pixel tighter than the box's
// own.
void Painter::panel(const Rect& outline, Color top, Color bottom) {
    frame_.shapes.emplace_back(BoxShape{outline, radius() - 1, top, bottom, 1, true});
}

void Painter::dim() { fill(Rect::of(frame_.view.size), style_.color_font, 0.5); }

Color Painter::box(const Rect& rect, bool lit) {
    rounded(rect, style_.color_windows);
    // A lit box is left as the plain light fill, so its text takes the dark colour.
    if (lit) return style_.color_font;
    panel(rect, style_.color_font, style_.color_font);
    return style_.color_windows;
}

void Painter::bubble(const Rect& rect) {
    rounded(rect, style_.color_fiol);
    panel(rect, style_.color_font, style_.color_darkfiol);
}

void Painter::text(std::string_view text, Point anchor, const Pen& pen) {
    write(text, anchor, pen, style_.font0);
}

void Painter::label(std::string_view text, const Rect& room, const Pen& pen) {
    const Size size = measure(text);
    // The 1.0 keeps short texts from being enlarged, and the 2 leaves a little space at the sides.
    // A text 98 wide and 20 high in a room of 50 by 30 gets 50 / 100, so a font of size 16 becomes
    // 8.
    const double scale =
        std::min({1.0, room.width() / (size.width + 2), room.height() / size.height});
    const auto scaled = [scale](int pixels) {
        // Cutting off the fraction errs towards smaller letters, and the lower limit keeps a tiny
        // room from giving a size of zero.
        return std::max(static_cast<int>(pixels * scale), 1);
    };
    write(text, room.centre(), pen, {scaled(style_.font0.size), scaled(style_.font0.line_height)});
}

// Only Align::top hangs the text from its anchor; the other two centre the whole block on it in
// height. Three lines of 20 at an anchor of 100 start at 70. Unless aligned left, each line is
// centred by its own width.
void Painter::write(std::string_view text, Point anchor, const Pen& pen, Font font) {
    const std::vector<Line>& lines = typesetter_.lines(text, font, pen.wrap);
    const double height = static_cast<double>(lines.size()) * font.line_height;
    double top = pen.align == Align::top ? anchor.y : anchor.y - height / 2;
    for (const Line& line : lines) {
        const double left =
            pen.align == Align::left ? anchor.x + font.bearing : anchor.x - line.width / 2;
        // Bold is the same line once more, a pixel to the right.
        for (int shift = 0; shift <= (pen.bold ? 1 : 0) && !line.text.empty(); ++shift) {
            const Rect rect{left + shift, top, left + shift + line.width, top + font.line_height};
            frame_.shapes.emplace_back(
                TextShape{line.text, rect, font.size, pen.color, pen.opacity});
        }
        // An empty line adds no shape but still takes up its height.
        top += font.line_height;
    }
}

void Painter::picture(const Picture& picture, const Rect& rect, Color tint, double opacity) {
    frame_.shapes.emplace_back(PictureShape{picture, rect, tint, opacity});
}

}  // namespace periapsis
