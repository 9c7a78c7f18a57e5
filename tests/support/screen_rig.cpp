/*
 * Plays the whole game through its input and looks at the frame that comes out. A launch builds
 * the game and enters its first scene, and must come before anything else that uses the game. Taps
 * and events are queued in the input, run_frames hands them to the stage, and the text and picture
 * searches read the last frame only.
 */
#include "tests/support/screen_rig.h"

#include <stdexcept>

#include "engine/assignments.h"
#include "platform/sdl/sdl_typeface.h"
#include "screen/boot.h"

namespace periapsis {

SdlTypeface& real_typeface() {
    static auto typeface = SdlTypeface::open(PERIAPSIS_FONT);
    if (!typeface) throw std::runtime_error(typeface.failure().reason);
    return **typeface;
}

std::ostream& operator<<(std::ostream& out, const Device& device) {
    constexpr std::array names{"pc", "apk", "html5"};
    return out << names[static_cast<int>(device.platform)] << '_' << device.display.width << 'x'
               << device.display.height;
}

ScreenRig::ScreenRig(Device device, const Story& story, std::uint32_t seed)
    : FakeMachine(seed), platform_(device.platform), story_(story) {
    window.size = device.display;
}

void ScreenRig::launch() {
    game_.emplace(Build{platform_, "https://example.org/page"}, story_, machine(), window,
                  real_typeface());
    room2(*game_);
    run_frames(1);
}

void ScreenRig::play(Lang lang) {
    launch();
    // The intro asks for a language only when none is stored, so a later play goes straight on to
    // the loading notice.
    if (text("English")) {
        tap(lang == Lang::rus ? "Русский язык" : "English");
        send(Key::enter);
    }
    while (messenger() == nullptr) run_frames(1);
}

void ScreenRig::run_frames(int frames) {
    for (; frames > 0; --frames) {
        clock.pass_frame();
        frame = game_->stage.run_frame(input);
        // Events are seen by one frame only, while the pointer stays where it was.
        input.events.clear();
    }
}

void ScreenRig::send(InputEvent event) {
    if (const auto* press = std::get_if<Press>(&event)) input.pointer = press->at;
    input.events.push_back(event);
    run_frames(1);
}

void ScreenRig::tap(Point at) {
    input.pointer = at;
    // Queued without running a frame, so that send delivers the press and the release together.
    input.events.emplace_back(Press{at});
    send(Release{});
}

void ScreenRig::tap(std::string_view beginning) {
    const auto found = text(beginning);
    if (!found) throw std::runtime_error("not on screen: " + std::string(beginning));
    tap(found->rect.centre());
}

void ScreenRig::set(std::string_view assignments) { perform(starter(), assignments); }

std::optional<TextShape> ScreenRig::text(std::string_view beginning) const {
    std::optional<TextShape> found;
    for (const TextShape& shape : shapes<TextShape>()) {
        // Overwriting keeps the last match, whereas picture returns the first.
        if (shape.text.starts_with(beginning)) found = shape;
    }
    return found;
}

std::optional<PictureShape> ScreenRig::picture(std::string_view name) const {
    for (const PictureShape& shape : shapes<PictureShape>()) {
        if (shape.picture.name == name) return shape;
    }
    return std::nullopt;
}

}  // namespace periapsis
