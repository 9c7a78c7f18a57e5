// The menu: ten rows, some of them in two halves.
#pragma once

#include "screen/messenger.h"
#include "screen/painter.h"

namespace periapsis {

void draw_menu(const Messenger& messenger, Painter& painter);
void press_menu(Messenger& messenger, Point at);

}  // namespace periapsis
