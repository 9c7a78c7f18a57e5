/*
 * Paints a frame from back to front: background, glow, then the shapes in their given order. Scene
 * coordinates are turned into display pixels through the view's scale and top. Costly results are
 * kept between frames, namely the glow's tiles, the rendered lines and the resized pictures. Lines
 * and pictures are filed under their size in pixels, so a new scale leads to new entries and not
 * to stale ones.
 */
#include "platform/sdl/renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/files.h"

namespace periapsis {
namespace {

// Each is a few screens' worth; a cache that outgrows it starts afresh.
constexpr std::size_t most_lines = 256;
constexpr std::size_t most_stencils = 48;

int pixel_x(double x, const View& view) {
    return static_cast<int>(std::floor(x * view.scale + 0.5));
}
int pixel_y(double y, const View& view) { return pixel_x(y - view.top, view); }

// Each edge is rounded by itself and the size is the difference, so boxes that share an edge meet
// without gap or overlap. At scale 1, a box from 0.4 to 1.6 covers pixels 0 and 1, and one that
// starts at 1.6 begins at pixel 2.
SDL_Rect in_pixels(const Rect& rect, const View& view) {
    const int left = pixel_x(rect.x0, view);
    const int top = pixel_y(rect.y0, view);
    return {left, top, pixel_x(rect.x1, view) - left, pixel_y(rect.y1, view) - top};
}

// Light is added to the background, not mixed with it, and stops at 255. An opaque particle pixel
// at level Glow::one_particle adds exactly its own colour; twice that level adds double.
std::uint32_t lit(Color background, std::uint32_t particle, int level) {
    const int strength = static_cast<int>(particle >> 24U) * level;
    const auto add = [&](std::uint8_t base, unsigned shift) {
        const int light = static_cast<int>(particle >> shift & 0xFFU) * strength;
        return static_cast<std::uint8_t>(std::min(base + light / (255 * Glow::one_particle), 255));
    };
    return Canvas::pixel(
        {add(background.red, 16), add(background.green, 8), add(background.blue, 0)});
}

}  // namespace

std::filesystem::path Renderer::path_of(const std::string& picture) const {
    return pictures_ / (picture + ".png");
}

std::optional<Failure> Renderer::check_picture(const std::string& name) const {
    // Its first and last bytes tell enough, and decoding them all would hold up the start.
    constexpr std::string_view ending = "IEND\xAE\x42\x60\x82";
    const auto file = read_file(path_of(name));
    if (file && file->starts_with("\x89PNG") && file->ends_with(ending)) return std::nullopt;
    return Failure{path_of(name).string() + ": the picture is missing or unreadable"};
}

// The conversion gives the 32-bit pixels that pixel_row relies on. A failed load is reported and
// returns null, and painting goes on without the picture.
Surface Renderer::load(const std::string& picture) const {
    const Surface loaded(IMG_Load(path_of(picture).c_str()));
    if (loaded) return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    errors_ << "periapsis: " << sdl_failure(path_of(picture).string()).reason << '\n';
    return nullptr;
}

void Renderer::paint(const Frame& frame, SDL_Surface& surface) {
    // The limits are checked only between frames. One frame may go past them, but never loses
    // entries while it is being painted.
    if (lines_.size() > most_lines) lines_.clear();
    if (stencils_.size() > most_stencils) stencils_.clear();

    Canvas canvas(surface);
    canvas.clear(frame.background);
    paint_glow(frame, canvas);
    for (const Shape& shape : frame.shapes) {
        std::visit([&](const auto& each) { paint_shape(each, frame.view, canvas); }, shape);
    }
}

// The result is 256 square tiles in one array, level 0 first, so the tile for a level starts at
// level * side * side. Without a particle picture every tile is plain background.
Renderer::Tiles Renderer::make_tiles(const Frame& frame) const {
    Tiles tiles{frame.background, Glow::pitch * frame.view.scale, {}};
    const Surface particle = load(frame.glow.picture);
    for (int level = 0; level <= UINT8_MAX; ++level) {
        for (int y = 0; y < tiles.side; ++y) {
            for (int x = 0; x < tiles.side; ++x) {
                // Picks the nearest source pixel: with 16 pixels scaled to a side of 8, column 3
                // reads source column 6.
                const std::uint32_t source =
                    particle ? pixel_row(*particle,
                                         y * particle->h / tiles.side)[x * particle->w / tiles.side]
                             : 0;
                tiles.pixels.push_back(lit(frame.background, source, level));
            }
        }
    }
    return tiles;
}

void Renderer::paint_glow(const Frame& frame, Canvas& canvas) {
    const Glow& glow = frame.glow;
    if (glow.levels.empty()) return;
    const int side = Glow::pitch * frame.view.scale;
    // The background is already mixed into the tiles, so a new colour calls for new tiles just as
    // a new size does. It is also why the glow has to be painted before any shape.
    if (tiles_.side != side || tiles_.background != frame.background) tiles_ = make_tiles(frame);

    // Tiles are centred on their grid points: with a side of 8, column 0 starts at pixel -4 and
    // the canvas cuts it.
    const int top = pixel_y(0, frame.view) - side / 2;
    const std::uint8_t* level = glow.levels.data();
    for (int row = 0; row < glow.cells.height; ++row) {
        for (int column = 0; column < glow.cells.width; ++column, ++level) {
            // Level 0 would only repeat the background. The loop header still moves the level
            // pointer on.
            if (*level == 0) continue;
            canvas.tile(&tiles_.pixels[std::size_t{*level} * side * side], side,
                        column * side - side / 2, top + row * side);
        }
    }
}

void Renderer::paint_shape(const BoxShape& box, const View& view, Canvas& canvas) {
    canvas.box(in_pixels(box.rect.grown(box.inset ? -1 : 0), view), box.radius * view.scale,
               box.top, box.bottom, box.opacity);
}

void Renderer::paint_shape(const TextShape& text, const View& view, Canvas& canvas) {
    const int size = text.size * view.scale;
    // A line that could not be rendered stays in the map as an empty one, so it is not tried again
    // until the cache is cleared.
    const auto [entry, is_new] = lines_.try_emplace({text.text, size});
    if (is_new) entry->second = typeface_.render(text.text, size);
    const SdlTypeface::Lettering& line = entry->second;
    // The stencil is placed by its top, so the distance from there to the baseline is taken off.
    canvas.stencil(line.mask, pixel_x(text.rect.x0, view),
                   pixel_y(text.baseline(), view) - line.baseline, text.color, text.opacity);
}

void Renderer::paint_shape(const PictureShape& shape, const View& view, Canvas& canvas) {
    const Picture& picture = shape.picture;
    const SDL_Rect rect = in_pixels(shape.rect, view);
    const auto [entry, is_new] =
        stencils_.try_emplace({picture.name, picture.frame, rect.w, rect.h});
    // Only a new entry loads the file. If that fails, the empty mask stays, which keeps the error
    // from being written again for each frame.
    if (const Surface loaded = is_new ? load(picture.name) : nullptr) {
        entry->second = resized(alpha_of(*loaded, picture.frame, picture.frames), {rect.w, rect.h});
    }
    canvas.stencil(entry->second, rect.x, rect.y, shape.tint, shape.opacity);
}

}  // namespace periapsis
