// The program as a back end sees it, and the one object that every scene is handed.
#pragma once

#include <string>

#include "engine/globals.h"
#include "platform/stage.h"
#include "platform/typesetter.h"
#include "platform/window.h"

namespace periapsis {

/// What a build is made for.
struct Build {
    Platform platform;
    std::string store_page;  ///< The address that the menu opens.
};

struct Game {
    /// Call room2 next, then run the stage.
    Game(const Build& build, const Story& story, Machine machine, Window& its_window,
         const Typeface& typeface)
        : globals{machine, story, build.platform},
          store_page(build.store_page),
          window(its_window),
          typesetter(typeface),
          stage(machine.clock.seed()) {}

    Globals globals;
    std::string store_page;
    Window& window;
    Typesetter typesetter;
    ParticleKind cs_p_cube;  ///< What the background is made of.
    Stage stage;             ///< Last, because its scene refers to all of the above.
};

}  // namespace periapsis
