/*
 * Chooses the scene's size for the kind of machine at start, stores it in the stage's view and
 * opens the intro. A desktop scene has the display's size, or twice its height with vision on, and
 * a browser scene covers the page in fixed proportions. A phone scene is the display divided by
 * winscale, a division that fitting_size() also offers to later callers.
 */
#include "screen/boot.h"

#include <algorithm>
#include <cmath>

#include "screen/intro.h"

namespace periapsis {
namespace {

/// Only its proportions matter: they are those of the browser's scenes.
constexpr Size design_size{1280, 720};

/// A phone with more pixels than this has them too small to lay out in.
constexpr int most_plain_pixels = 1'600'000;

View desktop_view(Game& game) {
    game.window.go_full_screen();
    const Size display = game.window.display_size();
    if (!game.globals.vision) return {display};
    return {.size = {display.width, 2 * display.height}, .top = display.height};
}

View browser_view(const Game& game) {
    const Rect page = Rect::of(game.window.window_size());
    // The larger ratio wins, so the scene fills the page both ways: a page of 1000 by 1000 gives
    // 1.389 and a scene of 1778 by 1000.
    const double cover =
        std::max(page.width() / design_size.width, page.height() / design_size.height);
    const auto covering = [cover](int side) { return static_cast<int>(std::lround(side * cover)); };
    return {.size = {covering(design_size.width), covering(design_size.height)}, .offscreen = true};
}

View phone_view(Game& game) {
    const Size display = game.window.display_size();
    // winscale has to be set before fitting_size() divides by it. A display of 1080 by 1920 has
    // 2,073,600 pixels, so its scene becomes 540 by 960.
    if (display.width * display.height > most_plain_pixels) game.globals.winscale = 2;
    return {.size = fitting_size(game), .scale = game.globals.winscale};
}

}  // namespace

void room2(Game& game) {
    switch (game.globals.platform) {
        case Platform::pc: game.stage.view = desktop_view(game); break;
        case Platform::html5: game.stage.view = browser_view(game); break;
        case Platform::apk: game.stage.view = phone_view(game); break;
    }
    game.stage.go_to<Installer>(game);
}

Size fitting_size(const Game& game) {
    const Globals& globals = game.globals;
    const Size pixels =
        globals.platform == Platform::apk ? game.window.display_size() : game.window.window_size();
    return {std::max(pixels.width / globals.winscale, 1),
            std::max(pixels.height / globals.winscale, 1)};
}

}  // namespace periapsis
