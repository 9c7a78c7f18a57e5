// Launches the game on a mangled save, and plays and draws for a while.
//
// An input is a list of edits to a sound save, so that the fuzzer spends its time inside the
// tables: it is read as INI over that save. An input that starts with "!" is the whole file.

#include "engine/moves.h"
#include "platform/sdl/renderer.h"
#include "platform/text.h"
#include "screen/conversation_view.h"
#include "tests/support/screen_rig.h"

namespace periapsis {
namespace {

/// The real story with most of its words left out, which makes a launch several times as quick.
Story abridged_story() {
    Story story = real_story();
    for (StoryEntry& entry : story.entries) {
        for (std::string* text : {&entry.text, &entry.vtx2, &entry.vtx3, &entry.vtx4}) {
            if (text->find('@') == std::string::npos) {
                text->resize(first_characters(*text, 2).size());
            }
        }
    }
    return story;
}

std::string sound_save() {
    ScreenRig rig(desktop);
    rig.play();
    rig.set("mark1=1;mark2=1;mark4=1;koloss=1;t_kript_on=1;newcicle=1");
    rig.run_frames(40);
    rig.game().stage.leave();
    return rig.storage.files.begin()->second;
}

void play(std::string_view input) {
    static const Story story = abridged_story();
    static const std::string base = sound_save();
    static std::ostringstream errors;
    static Renderer renderer(real_typeface(), PERIAPSIS_SOURCE_DIR "/assets/pictures", errors);
    static const Surface surface(
        SDL_CreateRGBSurfaceWithFormat(0, 480, 320, 32, SDL_PIXELFORMAT_RGB888));

    constexpr std::array devices{desktop, phone, browser};
    ScreenRig rig(devices[input.size() % devices.size()], story);
    rig.storage.files[std::string(save_name)] =
        input.starts_with('!') ? std::string(input.substr(1)) : base + std::string(input);
    rig.play();
    for (int round = 0; round < persons; ++round) {
        rig.send(Key::space);
        rig.run_frames(6);
        if (rig.messenger() == nullptr) continue;
        const int count =
            static_cast<int>(offered_answers(rig.starter(), rig.starter().markakt).size());
        rig.tap(rig->layout.answer_button(answer_row(*rig.messenger()), 0, count).centre());
        rig.send(Key::right);
    }
    rig.tap({20, 20});  // The list of knowledge, or a portrait.
    rig.run_frames(1);
    renderer.paint(rig.frame, *surface);
    rig.game().stage.leave();
}

}  // namespace
}  // namespace periapsis

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    periapsis::play({reinterpret_cast<const char*>(data), size});
    return 0;
}
