#include "platform/stage.h"

#include <utility>

namespace periapsis {

Frame Stage::run_frame(const Input& input) {
    cs_cube.step();
    if (scene_) scene_->step(input);
    // A scene may pass straight on while it is being made.
    while (next_) {
        scene_.reset();
        scene_ = std::exchange(next_, nullptr)();
    }

    Frame frame;
    frame.view = view;
    frame.glow = cs_cube.glow(view.size);
    if (scene_) scene_->draw(frame);
    return frame;
}

void Stage::leave() const {
    if (scene_) scene_->leave();
}

}  // namespace periapsis
