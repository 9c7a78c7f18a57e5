/*
 * Draws the menu and carries out presses on it, both from one constant table of items. An item
 * gives its row and half, and may name a setting to switch, an action to run and a flag that
 * unlocks it. Drawing gets its boxes from box_of, while a press finds its row by dividing with the
 * same layout numbers, so the two have to change together. A setting is switched before the action
 * runs, and the action may rely on the new value.
 */
#include "screen/menu.h"

#include <algorithm>

#include "engine/cycles.h"
#include "engine/interface_texts.h"
#include "engine/saving.h"
#include "engine/sounds.h"
#include "screen/restart.h"

namespace periapsis {
namespace {

enum class Side { left, right, both };

struct Item {
    int row;
    Side side;
    const Bilingual* text;             ///< The font row's depends on the font, and is null.
    bool Starter::*setting;            ///< Lights the box, and is switched by a press on it.
    void (*action)(Messenger&, Side);  ///< Is told which half was pressed.
    bool Starter::*unlock = nullptr;   ///< Without it, the row stays empty.
};

void close_menu(Messenger& messenger, Side /*side*/) { messenger.menu_on = false; }

// Runs after press_menu has switched music_on, so it starts the music when the press turned it on
// and stops it when the press turned it off.
void follow_music_setting(Messenger& messenger, Side /*side*/) {
    Audio& audio = messenger.game.globals.machine.audio;
    if (messenger.starter.music_on) {
        audio.play_music(sound::music01);
    } else {
        audio.stop_music();
    }
}

// The left half means English and the right half Russian. Pressing the language already in use
// does nothing, because lang_set would save and restart the whole scene.
void choose_language(Messenger& messenger, Side side) {
    const Lang lang = side == Side::left ? Lang::eng : Lang::rus;
    if (lang != messenger.game.globals.lang) lang_set(messenger, lang);
}

// Counts from the step in use, not from the saved one. At step 0 a press on the left gives -1,
// which is clamped back to 0. While vision is set, lay_out ignores the saved size, so the press
// changes only what is saved.
void resize_font(Messenger& messenger, Side side) {
    const int step = messenger.style.font_step + (side == Side::left ? -1 : 1);
    messenger.starter.savesizefont = std::clamp(step, 0, biggest_font_step);
    messenger.lay_out();
}

void open_store_page(Messenger& messenger, Side /*side*/) {
    messenger.game.window.open_web_page(messenger.game.store_page);
}

void start_new_cycle(Messenger& messenger, Side side) {
    newciclescr(messenger.starter);
    close_menu(messenger, side);
}

void delete_progress(Messenger& messenger, Side /*side*/) { savedeletescr(messenger.starter); }

void show_credits(Messenger& messenger, Side side) {
    close_menu(messenger, side);
    messenger.window.emplace(PopupKind::credits);
}

void quit(Messenger& messenger, Side /*side*/) { messenger.game.stage.quit(); }

// A row holds either one item for both halves or a left and a right one. press_menu does not stop
// at its first match, so two items that overlap would both react to one press.
constexpr auto items = std::to_array<Item>({
    {0, Side::both, &txt_m_back, nullptr, close_menu},
    {1, Side::left, &txt_m_sound, &Starter::sound_on, nullptr},
    {1, Side::right, &txt_m_music, &Starter::music_on, follow_music_setting},
    {2, Side::both, &txt_m_lang, nullptr, choose_language},
    {3, Side::left, &txt_m_ascroll, &Starter::ascroll, nullptr},
    {3, Side::right, &txt_m_banim, &Starter::banim_on, nullptr},
    {4, Side::both, &txt_m_atstop, &Starter::atstop, nullptr},
    {5, Side::both, nullptr, nullptr, resize_font},
    {6, Side::both, &txt_m_recall, nullptr, open_store_page},
    {7, Side::both, &txt_m_newcicle, nullptr, start_new_cycle, &Starter::newcicle_on},
    {8, Side::both, &txt_m_delete, nullptr, delete_progress, &Starter::t_delete_on},
    {9, Side::left, &txt_m_credits, nullptr, show_credits},
    {9, Side::right, &txt_m_exit, nullptr, quit},
});

bool is_offered(const Item& item, const Starter& starter) {
    return item.unlock == nullptr || starter.*item.unlock;
}

// Rows are spaced by a button's height plus one gap, inside a frame that is one gap narrower on
// each side. The halves each give up half a gap at the middle, which leaves one whole gap between
// them.
Rect box_of(const Item& item, const Layout& layout) {
    const Rect inner = layout.m_ramk.grown(-dy_m_but);
    const double top = inner.y0 + item.row * (layout.m_but_h + dy_m_but);
    Rect box{inner.x0, top, inner.x1, top + layout.m_but_h};
    if (item.side == Side::left) box.x1 = inner.centre().x - dy_m_but / 2;
    if (item.side == Side::right) box.x0 = inner.centre().x + dy_m_but / 2;
    return box;
}

}  // namespace

void draw_menu(const Messenger& messenger, Painter& painter) {
    const Starter& starter = messenger.starter;
    // A step above biggest_font_step shows the text of the biggest one, and the index stays within
    // the steps that resize_font can choose.
    const Bilingual& font_row =
        txt_m_fontsize[std::min(messenger.style.font_step, biggest_font_step)];
    painter.dim();
    painter.bubble(messenger.layout.m_ramk);
    for (const Item& item : items) {
        if (!is_offered(item, starter)) continue;
        const Rect box = box_of(item, messenger.layout);
        const bool lit = item.setting != nullptr && starter.*item.setting;
        const Bilingual& text = item.text != nullptr ? *item.text : font_row;
        // painter.box runs while the arguments are being worked out, so the box is in the frame
        // before its label and the text lies on top.
        painter.label(text.in(starter.globals.lang), box, {painter.box(box, lit)});
    }
}

void press_menu(Messenger& messenger, Point at) {
    const Layout& layout = messenger.layout;
    const Side side = at.x < layout.m_ramk.centre().x ? Side::left : Side::right;
    // A press outside the frame only closes the menu and reaches no item.
    if (!layout.m_ramk.contains(at)) return close_menu(messenger, side);

    Starter& starter = messenger.starter;
    // Measured from the outer edge, so the gap above a box belongs to its row. With buttons 40
    // high and gaps of 4, a press 46 below the edge gives 46 / 44, row 1, though that box begins
    // at 48. A row without an item does nothing.
    const int row = static_cast<int>((at.y - layout.m_ramk.y0) / (layout.m_but_h + dy_m_but));
    for (const Item& item : items) {
        const bool is_hit = item.row == row && (item.side == side || item.side == Side::both);
        if (!is_hit || !is_offered(item, starter)) continue;
        if (item.setting != nullptr) starter.*item.setting = !(starter.*item.setting);
        if (item.action != nullptr) item.action(messenger, side);
    }
}

}  // namespace periapsis
