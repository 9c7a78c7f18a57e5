// One frame as data. Scenes fill it in, a back end paints it, and a test can simply read it.
// Two frames that compare equal look alike, so a back end leaves the second one out.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/geometry.h"

namespace periapsis {

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const Color&) const = default;
};

/// A filled rectangle that shades from its top colour to its bottom one.
struct BoxShape {
    Rect rect;
    double radius = 0;
    Color top;
    Color bottom;
    double opacity = 1;
    bool inset = false;  ///< Leaves an even hairline of the rectangle uncovered, at any scale.

    bool operator==(const BoxShape&) const = default;
};

/// One line of text.
struct TextShape {
    std::string text;
    Rect rect;     ///< As wide as the text was measured, and one line tall.
    int size = 0;  ///< Of the font, in scene pixels to the em.
    Color color;
    double opacity = 1;

    /// The height that the letters stand on, chosen so that a line looks centred in its box.
    double baseline() const { return rect.centre().y + size * 0.34; }
    bool operator==(const TextShape&) const = default;
};

/// One of the frames that lie side by side in a picture file.
struct Picture {
    std::string name;
    int frame = 0;
    int frames = 1;

    bool operator==(const Picture&) const = default;
};

/// Only the picture's alpha is used: it is a stencil for the tint.
struct PictureShape {
    Picture picture;
    Rect rect;
    Color tint;
    double opacity = 1;

    bool operator==(const PictureShape&) const = default;
};

using Shape = std::variant<BoxShape, TextShape, PictureShape>;

/// The light of all particles, summed per cell of their grid. Cell (i, j) is centred on the scene
/// point (i, j) x pitch, and adds its level's worth of the particle picture to the background.
struct Glow {
    static constexpr int pitch = 7;
    static constexpr int one_particle = 64;  ///< The level of one newborn particle.

    std::string picture;
    Size cells;
    std::vector<std::uint8_t> levels;  ///< Row by row; empty when all is dark.

    bool operator==(const Glow&) const = default;
};

/// A scene's size and the way it gets onto the display.
struct View {
    Size size;
    int top = 0;             ///< Rows of the scene above this one are out of sight.
    int scale = 1;           ///< Display pixels to a scene pixel.
    bool offscreen = false;  ///< Drawn apart and then fitted into the window, whatever the scale.

    bool operator==(const View&) const = default;
};

struct Frame {
    View view;
    Color background;
    Glow glow;
    std::vector<Shape> shapes;  ///< From the bottom up.

    bool operator==(const Frame&) const = default;
};

}  // namespace periapsis
