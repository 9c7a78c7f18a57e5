/*
 * Replaces the main scene: the game is saved first, then the view and the particles are set for
 * the next scene, and only then is the restart asked for.
 */
#include "screen/restart.h"

#include "engine/saving.h"
#include "screen/boot.h"

namespace periapsis {

void window_restart(Messenger& messenger) {
    Game& game = messenger.game;
    savescr(messenger.starter);
    game.stage.view.size = fitting_size(game);
    game.stage.view.top = 0;
    // Uses the height of the scene being left, not the new view's.
    game.cs_p_cube = particles_after_restart(messenger.layout.scene.height);
    messenger.starter.screen.restart_scene();
}

void lang_set(Messenger& messenger, Lang lang) {
    // The language and the names change before window_restart, so that its save is made with the
    // new ones.
    messenger.game.globals.lang = lang;
    name_persons(messenger.starter.tabmark, lang);
    window_restart(messenger);
}

}  // namespace periapsis
