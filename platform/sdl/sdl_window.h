// The window: what comes in through it, and the frames that go out.
#pragma once

#include <optional>

#include "platform/sdl/renderer.h"
#include "platform/stage.h"
#include "platform/window.h"

namespace periapsis {

class SdlWindow final : public Window {
public:
    /// Fails when there is no display.
    static Result<std::unique_ptr<SdlWindow>> open(const char* title);

    Size display_size() const override;
    Size window_size() const override;
    void go_full_screen() override;
    void open_web_page(std::string_view address) override;

    /// Runs the stage at thirty frames a second, until it quits or the program is told to end.
    void run(Stage& stage, Renderer& renderer);

private:
    void take_events(Stage& stage);
    void take(const SDL_Event& event, Stage& stage);
    void present(Frame frame, Renderer& renderer);

    ShutDown<SDL_Quit> library_;
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    Input input_;
    std::optional<Frame> shown_;  ///< Nothing when the window has to be painted anew.
};

}  // namespace periapsis
