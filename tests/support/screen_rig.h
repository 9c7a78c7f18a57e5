// The whole game on a fake machine, with a back end that only keeps the last frame.
#pragma once

#include <optional>

#include "screen/messenger.h"
#include "tests/support/fake_machine.h"
#include "tests/support/stories.h"

namespace periapsis {

struct FakeWindow final : Window {
    Size size;
    bool is_full_screen = false;
    std::string opened_page;

    Size display_size() const override { return size; }
    Size window_size() const override { return size; }
    void go_full_screen() override { is_full_screen = true; }
    void open_web_page(std::string_view address) override { opened_page = address; }
};

/// The game's own typeface, at its own widths.
class SdlTypeface;
SdlTypeface& real_typeface();

struct Device {
    Platform platform;
    Size display;
};
inline constexpr Device desktop{Platform::pc, {1920, 1080}};
inline constexpr Device phone{Platform::apk, {480, 960}};
inline constexpr Device browser{Platform::html5, {1280, 720}};

std::ostream& operator<<(std::ostream& out, const Device& device);

class ScreenRig final : public FakeMachine {
public:
    /// Nothing runs until the rig is launched.
    explicit ScreenRig(Device device, const Story& story = real_story(), std::uint32_t seed = 1);

    FakeWindow window;
    Input input;
    Frame frame;  ///< The last one.

    /// Starts the program on what the storage holds, and runs its first frame.
    void launch();
    /// Launches, and goes through the intro and the loading notice.
    void play(Lang lang = Lang::eng);

    Game& game() { return *game_; }
    /// Null while another scene is running.
    Messenger* messenger() { return dynamic_cast<Messenger*>(game_->stage.scene()); }
    Messenger* operator->() { return messenger(); }
    Starter& starter() { return messenger()->starter; }

    void run_frames(int frames);
    /// One frame with this event in it.
    void send(InputEvent event);
    /// A press and a release in one frame.
    void tap(Point at);
    void set(std::string_view assignments);

    template <class Kind>
    std::vector<Kind> shapes() const {
        std::vector<Kind> found;
        for (const Shape& shape : frame.shapes) {
            if (const auto* wanted = std::get_if<Kind>(&shape)) found.push_back(*wanted);
        }
        return found;
    }
    /// The topmost line of text that begins so.
    std::optional<TextShape> text(std::string_view beginning) const;
    std::optional<PictureShape> picture(std::string_view name) const;
    /// Taps that line of text.
    void tap(std::string_view beginning);

private:
    Platform platform_;
    const Story& story_;
    std::optional<Game> game_;
};

}  // namespace periapsis
