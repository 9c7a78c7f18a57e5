// The first frame of every start of the main scene. It stays up while the game is being built.
#pragma once

#include "screen/game.h"

namespace periapsis {

class Prevstart final : public Scene {
public:
    explicit Prevstart(Game& game) : game_(game) {}

    void step(const Input& input) override;
    void draw(Frame& frame) const override;

private:
    Game& game_;
};

}  // namespace periapsis
