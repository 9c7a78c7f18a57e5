// The shown partner's conversation, from the bottom up: busy line, answers, message, history.
#pragma once

#include "screen/messenger.h"
#include "screen/painter.h"

namespace periapsis {

/// Where the answer buttons are, or would be: the lowest row but for the busy line.
Rect answer_row(const Messenger& messenger);

void draw_conversation(const Messenger& messenger, Painter& painter);

}  // namespace periapsis
