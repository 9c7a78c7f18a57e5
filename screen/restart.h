// A new language or a new size means a new main scene. The game crosses over through the save.
#pragma once

#include "screen/messenger.h"

namespace periapsis {

void window_restart(Messenger& messenger);
void lang_set(Messenger& messenger, Lang lang);

}  // namespace periapsis
