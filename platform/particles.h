// Particles that stay where they were born and fade. They all sit on one grid, so that tens of
// thousands of them cost a back end no more than one small bitmap.
#pragma once

#include <string>
#include <vector>

#include "platform/frame.h"
#include "platform/random.h"

namespace periapsis {

struct ParticleKind {
    std::string picture;
    int least_life = 1;  ///< In frames.
    int most_life = 1;
};

class Particles {
public:
    explicit Particles(std::uint32_t seed) : random_(seed) {}

    /// One particle at a point of the grid, in scene pixels.
    void burst(const ParticleKind& kind, int x, int y);
    void step();
    Glow glow(Size scene) const;

private:
    struct Particle {
        int column;
        int row;
        int life;
        int frames_left;
    };

    Random random_;
    std::string picture_;
    std::vector<Particle> live_;
};

}  // namespace periapsis
