// The intro of a first launch: the choice of language, and a word on how the game is played.
#pragma once

#include "screen/game.h"
#include "screen/style.h"

namespace periapsis {

class Installer final : public Scene {
public:
    /// Passes straight on when the save holds the player's settings.
    explicit Installer(Game& game);

    void step(const Input& input) override;
    void draw(Frame& frame) const override;

private:
    void press(Point at);

    Game& game_;
    Style style_;
    Rect explanation_;
};

}  // namespace periapsis
