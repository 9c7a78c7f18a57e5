// What presses, keys and the wheel do on the main screen.
#pragma once

#include "screen/messenger.h"

namespace periapsis {

void handle_input(Messenger& messenger, const Input& input);

}  // namespace periapsis
