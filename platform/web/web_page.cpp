/*
 * Lets the page drive the stage. run() keeps the stage and hands this object to the page, and has
 * to come before the first step(), which uses that stage. The page's callbacks then gather what
 * the player does in `input`, step() passes it to the stage and keeps the frame that comes back,
 * and paint() sends that frame through the bridge. Steps and paints are separate calls, so
 * is_painted_ carries between them whether the kept frame still has to be drawn.
 */
#include "platform/web/web_page.h"

#include <emscripten.h>

#include <utility>

#include "platform/web/bridge.h"

namespace periapsis {
namespace {

// Red 255, green 128 and blue 0 give 0xFF8000.
int packed(Color color) { return color.red << 16 | color.green << 8 | color.blue; }

// The overloads of paint_shape serve the visit in paint(), which picks one by the type of the
// shape. A new kind of shape needs an overload here to compile.
void paint_shape(const BoxShape& box) {
    const Rect& rect = box.rect;
    paint_box(rect.x0, rect.y0, rect.x1, rect.y1, box.radius, packed(box.top), packed(box.bottom),
              box.opacity, box.inset);
}

void paint_shape(const TextShape& text) {
    paint_text(text.text.c_str(), text.rect.x0, text.baseline(), text.size, packed(text.color),
               text.opacity);
}

void paint_shape(const PictureShape& shape) {
    const Rect& rect = shape.rect;
    paint_picture(shape.picture.name.c_str(), shape.picture.frame, shape.picture.frames, rect.x0,
                  rect.y0, rect.x1, rect.y1, packed(shape.tint), shape.opacity);
}

}  // namespace

Size WebPage::display_size() const { return {page_width(true), page_height(true)}; }

Size WebPage::window_size() const { return {page_width(false), page_height(false)}; }

void WebPage::open_web_page(std::string_view address) { page_open(std::string(address).c_str()); }

void WebPage::run(Stage& stage) {
    stage_ = &stage;
    page_run(this);
}

void WebPage::step() {
    Frame next = stage_->run_frame(input);
    // Events count for one frame only, while the pointer and the held keys carry over to the next.
    input.events.clear();
    // The scene has moved on, so the next leave() has to reach it again, including the one below
    // when the stage quits.
    has_left_ = false;
    // Both halves matter: if a changed frame was never painted and the next step brings an equal
    // one, it still has to be painted.
    is_painted_ = is_painted_ && next == frame_;
    frame_ = std::move(next);
    if (stage_->has_quit()) {
        leave();
        page_end();
    }
}

void WebPage::paint(bool even_if_unchanged) {
    // Marks the frame as painted and learns whether it already was, in one go.
    if (std::exchange(is_painted_, true) && !even_if_unchanged) return;
    const View& view = frame_.view;
    paint_begin(view.size.width, view.size.height, view.top, view.scale, view.offscreen,
                packed(frame_.background));
    // The glow lies beneath the scene, so it is sent before the shapes. Without levels there is
    // nothing to send.
    if (const Glow& glow = frame_.glow; !glow.levels.empty()) {
        paint_glow(glow.picture.c_str(), glow.levels.data(), glow.cells.width, glow.cells.height,
                   Glow::pitch, Glow::one_particle);
    }
    for (const Shape& shape : frame_.shapes) {
        std::visit([](const auto& each) { paint_shape(each); }, shape);
    }
}

void WebPage::leave() {
    // A tab closed long after it was hidden must keep the earlier time, or the story would lose
    // all the seconds in between.
    if (!std::exchange(has_left_, true)) stage_->leave();
}

// The page's way in. Positions are scene pixels, and a key is its place in the enum.
extern "C" {

EMSCRIPTEN_KEEPALIVE void on_step(WebPage* page) { page->step(); }

EMSCRIPTEN_KEEPALIVE void on_paint(WebPage* page, bool anew) { page->paint(anew); }

EMSCRIPTEN_KEEPALIVE void on_leave(WebPage* page) { page->leave(); }

EMSCRIPTEN_KEEPALIVE void on_move(WebPage* page, double x, double y) {
    page->input.pointer = {x, y};
}

EMSCRIPTEN_KEEPALIVE void on_press(WebPage* page) {
    // The press happens where the pointer was last reported, so the page has to call on_move first
    // when a finger lands somewhere new.
    page->input.events.emplace_back(Press{page->input.pointer});
}

EMSCRIPTEN_KEEPALIVE void on_release(WebPage* page) { page->input.events.emplace_back(Release{}); }

EMSCRIPTEN_KEEPALIVE void on_wheel(WebPage* page, double notches) {
    page->input.events.emplace_back(Wheel{notches});
}

EMSCRIPTEN_KEEPALIVE void on_key(WebPage* page, Key key, bool is_down) {
    // A key that is held down may be reported again and again. The insertion succeeds only the
    // first time, so there is one event until the key is released.
    if (!is_down) {
        page->input.held.erase(key);
    } else if (page->input.held.insert(key).second) {
        page->input.events.emplace_back(key);
    }
}
}

}  // namespace periapsis
