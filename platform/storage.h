// Named texts that outlive the program.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/result.h"

namespace periapsis {

class Storage {
public:
    virtual ~Storage() = default;
    /// The text, or nothing when there is none of that name; a failure when it cannot be read.
    virtual Result<std::optional<std::string>> read(std::string_view name) = 0;
    /// All or nothing: after a failure or a crash the old text is still there.
    virtual std::optional<Failure> write(std::string_view name, std::string_view text) = 0;
};

}  // namespace periapsis
