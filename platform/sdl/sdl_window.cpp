#include "platform/sdl/sdl_window.h"

#include <csignal>
#include <thread>

#include "platform/machine.h"

namespace periapsis {
namespace {

/// By their place on the keyboard, so that "I" is there under a Russian layout too.
std::optional<Key> key_of(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_LEFT: return Key::left;
        case SDL_SCANCODE_RIGHT: return Key::right;
        case SDL_SCANCODE_UP: return Key::up;
        case SDL_SCANCODE_DOWN: return Key::down;
        case SDL_SCANCODE_END: return Key::end;
        case SDL_SCANCODE_SPACE: return Key::space;
        case SDL_SCANCODE_ESCAPE: return Key::escape;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::enter;
        case SDL_SCANCODE_I: return Key::i;
        default: return std::nullopt;
    }
}

Point in_scene(double x, double y, const View& view) {
    return {x / view.scale, y / view.scale + view.top};
}

void set_hints() {
    // Left to itself, SDL would rather draw to nowhere than admit that there is no display.
    SDL_SetHint(SDL_HINT_VIDEODRIVER,
                SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11");
    // The first finger acts as the mouse, and nothing else does: one touch is one press.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // The game is left open for hours, and should be a good neighbour.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

}  // namespace

Result<std::unique_ptr<SdlWindow>> SdlWindow::open(const char* title) {
    // SDL turns these into a request to quit, but only where they are not being ignored.
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, SIG_DFL);
    // Closing the terminal is one more way to end the game, unless it was started to outlive it.
    if (std::signal(SIGHUP, [](int) { std::raise(SIGTERM); }) == SIG_IGN) {
        std::signal(SIGHUP, SIG_IGN);
    }
    set_hints();

    auto window = std::make_unique<SdlWindow>();
    SDL_Rect display{};
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || SDL_GetDisplayBounds(0, &display) != 0) {
        return sdl_failure("there is no display");
    }
    // X11 takes finished pixels as they are; only Wayland needs a graphics driver for them.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    // With a frame, for it to lose: going full screen, SDL waits up to a tenth of a second to see
    // the window move.
    window->window_.reset(
        SDL_CreateWindow(title, display.x, display.y, display.w, display.h, SDL_WINDOW_RESIZABLE));
    if (!window->window_) return sdl_failure("cannot open a window");
    SDL_StopTextInput();
    return window;
}

// SDL never learns that a display has been turned or resized, but the window that covers it does.
Size SdlWindow::display_size() const { return window_size(); }

Size SdlWindow::window_size() const {
    Size size;
    SDL_GetWindowSize(window_.get(), &size.width, &size.height);
    return size;
}

void SdlWindow::go_full_screen() {
    SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlWindow::open_web_page(std::string_view address) {
    SDL_OpenURL(std::string(address).c_str());
}

void SdlWindow::run(Stage& stage, Renderer& renderer) {
    using Time = std::chrono::steady_clock;
    constexpr auto frame_time = Time::duration(std::chrono::seconds(1)) / frames_per_second;

    for (auto due = Time::now(); !stage.has_quit();) {
        std::this_thread::sleep_until(due);
        // Frames lost in a stall are not made up for.
        due = std::max(due + frame_time, Time::now());
        take_events(stage);
        present(stage.run_frame(input_), renderer);
    }
    stage.leave();
}

void SdlWindow::take_events(Stage& stage) {
    input_.events.clear();
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) take(event, stage);
}

void SdlWindow::take(const SDL_Event& event, Stage& stage) {
    switch (event.type) {
        case SDL_QUIT: stage.quit(); break;
        case SDL_WINDOWEVENT: shown_.reset(); break;
        case SDL_MOUSEMOTION:
            input_.pointer = in_scene(event.motion.x, event.motion.y, stage.view);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            input_.pointer = in_scene(event.button.x, event.button.y, stage.view);
            input_.events.emplace_back(Press{input_.pointer});
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input_.events.emplace_back(Release{});
            break;
        case SDL_MOUSEWHEEL: input_.events.emplace_back(Wheel{event.wheel.preciseY}); break;
        case SDL_KEYDOWN:
            if (const auto key = key_of(event.key.keysym.scancode); key && event.key.repeat == 0) {
                input_.events.emplace_back(*key);
                input_.held.insert(*key);
            }
            break;
        case SDL_KEYUP:
            if (const auto key = key_of(event.key.keysym.scancode)) input_.held.erase(*key);
            break;
        default: break;
    }
}

void SdlWindow::present(Frame frame, Renderer& renderer) {
    if (frame == shown_ || (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0) return;
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (surface == nullptr) return;

    const auto format = surface->format->format;
    if (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) {
        renderer.paint(frame, *surface);
    } else if (const Surface apart{SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32,
                                                                  SDL_PIXELFORMAT_RGB888)}) {
        renderer.paint(frame, *apart);
        SDL_BlitSurface(apart.get(), nullptr, surface, nullptr);
    }
    SDL_UpdateWindowSurface(window_.get());
    shown_ = std::move(frame);
}

}  // namespace periapsis
