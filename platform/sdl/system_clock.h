// The machine's own clock.
#pragma once

#include "platform/clock.h"

namespace periapsis {

// Both methods start from the time since 1970 as the system clock reports it.
class SystemClock final : public Clock {
public:
    // Rounds down to the unit of Instant, and never up to a moment still to come.
    Instant now() const override { return std::chrono::floor<Instant>(since_1970()); }
    std::uint32_t seed() override { return static_cast<std::uint32_t>(since_1970().count()); }

private:
    static std::chrono::system_clock::duration since_1970() {
        return std::chrono::system_clock::now().time_since_epoch();
    }
};

}  // namespace periapsis
