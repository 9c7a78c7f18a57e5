// The main scene: a game, and the screen on which it is played.
// As in the engine, the state is here and the behaviour is in free procedures over it.
#pragma once

#include <optional>

#include "engine/starter.h"
#include "screen/background.h"
#include "screen/game.h"
#include "screen/layout.h"
#include "screen/popup.h"
#include "screen/scroll.h"

namespace periapsis {

class Messenger final : public Scene, private ScreenHooks {
public:
    explicit Messenger(Game& its_game);

    Game& game;
    Starter starter;
    Style style;
    Layout layout;
    Scroll scroll;
    bool menu_on = false;
    std::optional<Popup> window;  ///< The popup that is open, if any: not the program's window.
    std::set<Key> held;           ///< Keys held down in this frame.

    /// Chooses the font and lays the screen out for it.
    void lay_out();

    void step(const Input& input) override;
    void draw(Frame& frame) const override;
    void leave() override;

private:
    void restart_scene() override;
    void set_up() override;
    void open_gate_notice() override;
    void hold_view() override;
    void check_size() override;
    void step_background() override;

    std::optional<Background> background_;
};

}  // namespace periapsis
