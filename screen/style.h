// The font, the size of the pictures and the colours that suit a scene.
#pragma once

#include "platform/frame.h"
#include "platform/machine.h"
#include "platform/typesetter.h"

namespace periapsis {

inline constexpr int biggest_font_step = 4;
inline constexpr int vision_font_step = 5;  ///< Only the alternative viewing mode has it.

struct Style {
    int font_step = 0;       ///< From 0, very small, to 4, the biggest.
    Font font0;              ///< For every text; a label that would not fit shrinks it.
    Size portrait;           ///< Of spr_anm and of every portrait, before scale_p.
    double scale_p = 1;      ///< Shrinks the portraits on a small scene.
    bool drawperson = true;  ///< The strip shows portraits rather than labels.

    Color color_windows;   ///< Light: text, outlines, lit boxes.
    Color color_font;      ///< Dark: the background, and text on light.
    Color color_fiol;      ///< The accent.
    Color color_darkfiol;  ///< The far end of a bubble's gradient.
};

/// Whether a scene is of a shape for a column per partner.
inline bool is_wide(Size scene) { return scene.width * 5 > scene.height * 6; }

/// A `savesizefont` of -1 leaves the font step to the size of the scene.
Style fontsetscr(Size scene, Platform platform, int savesizefont);

}  // namespace periapsis
