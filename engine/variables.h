// The story's variables, and which of them the time loop takes back.
#pragma once

#include <map>
#include <string>

#include "engine/beginning.h"
#include "platform/random.h"

namespace periapsis {

/// The keys are fixed at the start: a name that is not among them is no story variable.
using Variables = std::map<std::string, double, std::less<>>;

Variables fresh_variables(Random& random);

/// Forgets what happened in the last cycle and keeps what the player learned.
void rewind_variables(Variables& mapvar, Beginning beginning, Random& random);

/// The variable that is 1 once the astronaut's crypto key has been won.
inline std::string crypto_key(int astronaut) { return "kript" + std::to_string(astronaut); }

}  // namespace periapsis
