/*
 * Runs the main scene by joining the engine's Starter to the layout, scroll, menu and popup. The
 * starter reaches back into the screen through the hooks that this class implements. A step takes
 * the countdowns first, then the popup, the input, the engine's main step and the scroll. Drawing
 * goes from the conversation up to the popup, which therefore covers the menu.
 */
#include "screen/messenger.h"

#include "engine/frame.h"
#include "engine/saving.h"
#include "engine/start_up.h"
#include "screen/boot.h"
#include "screen/controls.h"
#include "screen/conversation_view.h"
#include "screen/header.h"
#include "screen/loading_notice.h"
#include "screen/menu.h"
#include "screen/partner_strip.h"
#include "screen/restart.h"

namespace periapsis {

// The starter is given *this before style, layout and scroll are constructed, so its constructor
// must not call a hook. start_up waits for the body, where every member exists.
Messenger::Messenger(Game& its_game)
    : game(its_game),
      starter(game.globals, *this),
      scroll(game.stage.view.size.height, game.globals.winscale) {
    // lay_out reads both of these fields, so they are set before start_up.
    layout.scene = game.stage.view.size;
    layout.terminal = is_wide(layout.scene) && !game.globals.vision;
    start_up(starter);
}

void Messenger::lay_out() {
    const Globals& globals = game.globals;
    // With vision set, its own font step overrides the saved size.
    style = fontsetscr(layout.scene, globals.platform,
                       globals.vision ? vision_font_step : starter.savesizefont);
    // Comes after the style, which it is given, and replaces the whole layout, including the two
    // fields passed in.
    layout = font_restart(layout.scene, layout.terminal, style, starter, game.typesetter);
}

void Messenger::step(const Input& input) {
    step_countdowns(starter);
    // Popup::press only marks the popup as closed. It is removed here, at the next step and ahead
    // of that frame's input.
    if (window && !window->step(starter, layout.scene, style, game.typesetter)) window.reset();
    handle_input(*this, input);
    // What a press has just saved or erased for the next scene is this one's last word.
    if (game.stage.is_changing_scene()) return;
    main_step(starter);
    scroll.step_after(input.pointer.y);
}

void Messenger::draw(Frame& frame) const {
    Painter painter(frame, game.typesetter, style);
    draw_conversation(*this, painter);
    draw_header(*this, painter);
    draw_partner_strip(*this, painter);
    draw_banner(*this, painter);
    if (menu_on) draw_menu(*this, painter);
    if (window) window->draw(painter);
}

void Messenger::leave() { savescr(starter); }

void Messenger::restart_scene() { game.stage.go_to<Prevstart>(game); }

void Messenger::set_up() {
    // The background is built from the layout, so this has to come first.
    lay_out();
    background_.emplace(layout, Emitter{game.stage.cs_cube, game.cs_p_cube},
                        game.globals.machine.clock.seed());
}

void Messenger::open_gate_notice() { window.emplace(PopupKind::gate_notice); }

void Messenger::hold_view() { scroll.scroll_dy += layout.hy; }

void Messenger::check_size() {
    if (fitting_size(game) != layout.scene) window_restart(*this);
}

// Needs set_up to have run, since background_ is empty until then.
void Messenger::step_background() { background_->step(starter, layout); }

}  // namespace periapsis
