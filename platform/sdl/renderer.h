// Paints a frame into memory. A messenger is flat boxes and text, which the processor fills faster
// than a graphics driver starts up, and at a fifth of the memory.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <tuple>

#include "platform/sdl/canvas.h"
#include "platform/sdl/sdl_typeface.h"

namespace periapsis {

class Renderer {
public:
    Renderer(SdlTypeface& typeface, std::filesystem::path pictures, std::ostream& errors)
        : typeface_(typeface), pictures_(std::move(pictures)), errors_(errors) {}

    /// Fails unless the picture's file is there and whole.
    std::optional<Failure> check_picture(const std::string& name) const;

    /// The surface is as a Canvas needs it.
    void paint(const Frame& frame, SDL_Surface& surface);

private:
    /// The particle on the background, at every level of brightness.
    struct Tiles {
        Color background;
        int side = 0;
        std::vector<std::uint32_t> pixels;
    };

    void paint_glow(const Frame& frame, Canvas& canvas);
    static void paint_shape(const BoxShape& box, const View& view, Canvas& canvas);
    void paint_shape(const TextShape& text, const View& view, Canvas& canvas);
    void paint_shape(const PictureShape& shape, const View& view, Canvas& canvas);
    Tiles make_tiles(const Frame& frame) const;
    std::filesystem::path path_of(const std::string& picture) const;
    Surface load(const std::string& picture) const;

    SdlTypeface& typeface_;
    std::filesystem::path pictures_;
    std::ostream& errors_;
    Tiles tiles_;
    std::map<std::pair<std::string, int>, SdlTypeface::Lettering> lines_;
    std::map<std::tuple<std::string, int, int, int>, Mask> stencils_;
};

}  // namespace periapsis
