/*
 * Keeps short-lived particles as grid cells and sums their fading light into a Glow. burst adds
 * one, step ages them all and drops the spent ones, and glow only reads. There is one picture for
 * all, so a burst of another kind changes it for the particles already alive.
 */
#include "platform/particles.h"

#include <algorithm>

namespace periapsis {

void Particles::burst(const ParticleKind& kind, int x, int y) {
    // Tested before the division, which rounds towards zero: -3 / 7 would land in cell 0.
    if (x < 0 || y < 0) return;
    picture_ = kind.picture;
    // At least 1, because glow divides by the life, and step, which looks for exactly 0, would
    // miss a count that started there.
    const int life = std::max(random_.between(kind.least_life, kind.most_life), 1);
    live_.push_back({x / Glow::pitch, y / Glow::pitch, life, life});
}

void Particles::step() {
    for (Particle& particle : live_) --particle.frames_left;
    std::erase_if(live_, [](const Particle& particle) { return particle.frames_left == 0; });
}

Glow Particles::glow(Size scene) const {
    if (live_.empty()) return {};
    // Cells are centred on their points, so one more reaches in over the far edges.
    const Size cells{scene.width / Glow::pitch + 2, scene.height / Glow::pitch + 2};
    Glow glow{picture_, cells, {}};
    glow.levels.resize(static_cast<std::size_t>(cells.width) * cells.height);
    for (const Particle& particle : live_) {
        // burst does not know the scene's size, so particles beyond the far edges are left out
        // here.
        if (particle.column >= cells.width || particle.row >= cells.height) continue;
        std::uint8_t& level = glow.levels[particle.row * cells.width + particle.column];
        // Multiplying first keeps the fraction: 64 * 5 / 10 is 32, while 5 / 10 alone would be 0.
        const int light = Glow::one_particle * particle.frames_left / particle.life;
        // Four newborn particles in a cell add up to 256, one more than a level can hold.
        level = static_cast<std::uint8_t>(std::min(level + light, 255));
    }
    return glow;
}

}  // namespace periapsis
