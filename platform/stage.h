// Runs one scene at a time, a frame at a time. A back end calls it thirty times a second.
#pragma once

#include <functional>
#include <memory>

#include "platform/frame.h"
#include "platform/input.h"
#include "platform/particles.h"

namespace periapsis {

class Scene {
public:
    virtual ~Scene() = default;
    virtual void step(const Input& input) = 0;
    virtual void draw(Frame& frame) const = 0;
    /// The program is ending, or may from now on be ended without notice.
    virtual void leave() {}
};

class Stage {
public:
    explicit Stage(std::uint32_t seed) : cs_cube(seed) {}

    View view;          ///< Outlives the scenes...
    Particles cs_cube;  ///< ...and so do the particles beneath them.

    /// Replaces the scene once the code that is now running has finished.
    template <class NextScene, class Context>
    void go_to(Context& context) {
        next_ = [&context] { return std::make_unique<NextScene>(context); };
    }
    bool is_changing_scene() const { return next_ != nullptr; }
    Scene* scene() const { return scene_.get(); }

    Frame run_frame(const Input& input);

    void leave() const;
    /// Asks the back end to call leave() and stop.
    void quit() { has_quit_ = true; }
    bool has_quit() const { return has_quit_; }

private:
    std::unique_ptr<Scene> scene_;
    std::function<std::unique_ptr<Scene>()> next_;
    bool has_quit_ = false;
};

}  // namespace periapsis
