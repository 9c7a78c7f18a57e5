// Joins the game to a web page: the browser build, and the phone build as it reaches real phones.

#include <iostream>

#include "platform/web/bridge.h"
#include "platform/web/web_machine.h"
#include "platform/web/web_page.h"
#include "screen/boot.h"
#include "screen/pictures.h"

namespace periapsis {
namespace {

struct Program {
    explicit Program(Story its_story) : story(std::move(its_story)) {}

    Story story;
    WebClock clock;
    WebStorage storage;
    WebAudio audio;
    WebTypeface typeface;
    WebPage page;
    Game game{{Platform::PERIAPSIS_PLATFORM, PERIAPSIS_STORE_PAGE},
              story,
              {clock, storage, audio, std::cerr},
              page,
              typeface};
};

}  // namespace
}  // namespace periapsis

int main() {
    using namespace periapsis;
    auto story = load_story("story", engine_entries());
    if (!story) {
        std::cerr << "periapsis: " << story.failure().reason << '\n';
        return EXIT_FAILURE;
    }
    for (const std::string& name : picture_names()) picture_fetch(name.c_str());

    // The page owns it from here on, long after this function has returned.
    auto* program = new Program(std::move(*story));
    room2(program->game);
    program->page.run(program->game.stage);
    return EXIT_SUCCESS;
}
