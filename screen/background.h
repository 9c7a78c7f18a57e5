// The animation beneath the messenger. Every column of the particle grid has a walker that leaves a
// trail, and beside the conversation a line runs down that shows how loudly each partner speaks.
#pragma once

#include <string_view>
#include <vector>

#include "engine/starter.h"
#include "platform/particles.h"
#include "screen/layout.h"

namespace periapsis {

ParticleKind particles_at_launch(int scene_height);
/// These live about twice as long.
ParticleKind particles_after_restart(int scene_height);

/// From 0 to 1, by a message's capitals and exclamation marks.
double loudness(std::string_view text);

struct Emitter {
    Particles& system;
    const ParticleKind& kind;

    void burst(int x, int y) const { system.burst(kind, x, y); }
};

class Background {
public:
    Background(const Layout& layout, Emitter emitter, std::uint32_t seed);

    void step(Starter& starter, const Layout& layout);

private:
    void walk(Starter& starter, const Layout& layout);
    void wander(int column, int end);
    void jump(int column);
    void speak(const Starter& starter, const Layout& layout, int who);

    Emitter cs_e_cube_;  ///< Where the walkers leave their trails.
    Random random_;
    int height_;
    int pay0_;                 ///< The walkers' top row.
    double payT_;              ///< The voice line's row.
    std::vector<int> lparts_;  ///< Each walker's row.
    int patimer_ = 0;          ///< Wandering walkers move on every third frame.
};

}  // namespace periapsis
