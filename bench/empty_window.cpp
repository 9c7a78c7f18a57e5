// The yardstick: an SDL window with the default renderer, cleared and presented 30 times a second.

#include <chrono>
#include <thread>

#include "platform/machine.h"
#include "platform/sdl/handles.h"

int main() {
    using namespace periapsis;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
    // Locals are destroyed in reverse order, so the renderer goes before its window, and both
    // before this one.
    const ShutDown<SDL_Quit> library;
    const Handle<SDL_Window, SDL_DestroyWindow> window(
        SDL_CreateWindow("Empty", 0, 0, 1920, 1080, 0));
    const Handle<SDL_Renderer, SDL_DestroyRenderer> renderer(
        SDL_CreateRenderer(window.get(), -1, 0));
    // A window that could not be made ends here too, as SDL then makes no renderer.
    if (!renderer) return EXIT_FAILURE;

    for (auto due = std::chrono::steady_clock::now(); !SDL_QuitRequested();) {
        SDL_RenderClear(renderer.get());
        SDL_RenderPresent(renderer.get());
        // The deadline moves by a fixed 33,333 microseconds, whatever the frame took, so one late
        // frame does not delay those after it.
        std::this_thread::sleep_until(due +=
                                      std::chrono::microseconds(1'000'000 / frames_per_second));
    }
    return EXIT_SUCCESS;
}
