// What lies over the conversation: the header's three boxes, the break boxes and the banner.
#pragma once

#include "screen/messenger.h"
#include "screen/painter.h"

namespace periapsis {

/// Where a partner's break box is, if it is on screen.
std::optional<Rect> break_box(const Messenger& messenger, int who);

void draw_header(const Messenger& messenger, Painter& painter);
/// Announces a key knowledge or a crypto key for a few seconds.
void draw_banner(const Messenger& messenger, Painter& painter);

}  // namespace periapsis
