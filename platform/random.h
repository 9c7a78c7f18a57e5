// Random whole numbers that come out the same from one seed on every machine.
#pragma once

#include <cstdint>
#include <random>

namespace periapsis {

class Random {
public:
    explicit Random(std::uint32_t seed) : generator_(seed) {}

    /// From `low` to `high`, both included. The standard distributions differ between libraries.
    int between(int low, int high) {
        return low + static_cast<int>(generator_() % static_cast<std::uint32_t>(high - low + 1));
    }

private:
    std::mt19937 generator_;
};

}  // namespace periapsis
