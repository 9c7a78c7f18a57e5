// The five partners: their portraits or labels, who has written, and where each of them is.
#pragma once

#include "screen/messenger.h"
#include "screen/painter.h"

namespace periapsis {

void draw_partner_strip(const Messenger& messenger, Painter& painter);

}  // namespace periapsis
