/*
 * Measures and draws text from one font file with SDL_ttf. Measuring uses a single very large font
 * and so does not depend on the display, while drawing opens a font for each pixel size it meets
 * and keeps it.
 */
#include "platform/sdl/sdl_typeface.h"

namespace periapsis {
namespace {

constexpr int huge_size = 1000;

}  // namespace

Result<std::unique_ptr<SdlTypeface>> SdlTypeface::open(const std::filesystem::path& file) {
    if (TTF_Init() != 0) return sdl_failure("cannot draw text");
    // Made only after TTF_Init has succeeded, since its destructor shuts the library down, on the
    // failing path below too.
    auto typeface = std::make_unique<SdlTypeface>();
    typeface->file_ = file;
    typeface->huge_.reset(TTF_OpenFont(file.c_str(), huge_size));
    if (!typeface->huge_) return sdl_failure(file.string());
    TTF_SetFontHinting(typeface->huge_.get(), TTF_HINTING_NONE);
    return typeface;
}

// The width is a fraction of the font size: 523 pixels at size 1000 give 0.523.
double SdlTypeface::advance(char32_t character) const {
    int pixels = 0;
    TTF_GlyphMetrics32(huge_.get(), character, nullptr, nullptr, nullptr, nullptr, &pixels);
    return static_cast<double>(pixels) / huge_size;
}

bool SdlTypeface::has_glyph(char32_t character) const {
    return TTF_GlyphIsProvided32(huge_.get(), character) != 0;
}

SdlTypeface::Lettering SdlTypeface::render(const std::string& line, int pixel_size) {
    FontHandle& font = sizes_[pixel_size];
    if (!font) {
        font.reset(TTF_OpenFont(file_.c_str(), pixel_size));
        if (!font) return {};
        // Snaps to rows but not to columns, so a line comes out no wider than it was measured.
        TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    }
    // The colour is irrelevant, as alpha_of keeps only the alpha; the canvas brings the ink.
    const Surface drawn(TTF_RenderUTF8_Blended(font.get(), line.c_str(), {255, 255, 255, 255}));
    if (!drawn) return {};
    return {alpha_of(*drawn), TTF_FontAscent(font.get())};
}

}  // namespace periapsis
