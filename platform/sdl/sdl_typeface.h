// The typeface, from its font file. It needs no window.
#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <map>

#include "platform/sdl/mask.h"
#include "platform/typesetter.h"

namespace periapsis {

class SdlTypeface final : public Typeface {
public:
    static Result<std::unique_ptr<SdlTypeface>> open(const std::filesystem::path& file);

    double advance(char32_t character) const override;
    bool has_glyph(char32_t character) const;

    struct Lettering {
        Mask mask;
        int baseline = 0;  ///< From the mask's top.
    };
    Lettering render(const std::string& line, int pixel_size);

private:
    using FontHandle = Handle<TTF_Font, TTF_CloseFont>;

    ShutDown<TTF_Quit> library_;
    std::filesystem::path file_;
    FontHandle huge_;  ///< So large that its whole-pixel advances are the design's own.
    std::map<int, FontHandle> sizes_;
};

}  // namespace periapsis
