// The wall clock, and the source of chance that goes with it.
#pragma once

#include <chrono>
#include <cstdint>

namespace periapsis {

/// Universal time since the start of 1970.
using Instant = std::chrono::milliseconds;

class Clock {
public:
    virtual ~Clock() = default;
    virtual Instant now() const = 0;
    /// A new value for a random generator to start from.
    virtual std::uint32_t seed() = 0;
};

}  // namespace periapsis
