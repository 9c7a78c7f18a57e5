/*
 * Turns one frame's input into changes of the messenger's state. Events are handled in the order
 * they came, then the held keys and the pointer move the scroll. A press goes to an open popup
 * first, then to an open menu, and only then to the strip, header, break boxes, conversation and
 * answers. Hit testing uses the same rectangles as drawing, so what is seen and what can be
 * pressed agree.
 */
#include "screen/controls.h"

#include "engine/moves.h"
#include "screen/conversation_view.h"
#include "screen/header.h"
#include "screen/menu.h"
#include "screen/pictures.h"

namespace periapsis {
namespace {

// Choosing a partner also counts as reading: the unread mark goes at once.
void show_partner(Starter& starter, int who) {
    starter.markakt = who;
    starter.tabmark[who].unread = false;
}

void switch_accelerator(Starter& starter) {
    if (starter.t_warp_on) starter.warp_on = !starter.warp_on;
}

void enlarge_portrait(Messenger& messenger, int who) {
    Person& person = messenger.starter.tabmark[who];
    std::optional<Picture> portrait;
    if (person.is_shown()) {
        // The portrait's name is recorded as seen only for a person who is shown; for others the
        // popup falls back to the missing picture.
        person.portrait_seen = portrait_name(messenger.starter.tabmark, who);
        portrait = mapsprpx2(person.portrait_seen);
    }
    messenger.window.emplace(PopupKind::portrait, portrait.value_or(Picture{spr_missing}));
}

void press_strip(Messenger& messenger, Point at) {
    const Layout& layout = messenger.layout;
    const int shown = messenger.starter.markakt;
    const int who = layout.partner_at(at, shown);
    // A press on nobody, or on a partner without access, changes nothing.
    if (who == -1 || !messenger.starter.tabmark[who].access) return;
    if (who != shown) {
        show_partner(messenger.starter, who);
        // In side columns only the part down to a portrait's height below the header enlarges the
        // picture, since partner_at() accepts presses further down the column too. In the top
        // strip the whole cell does.
        messenger.scroll.show_newest();
    } else if (!layout.terminal || at.y < layout.ramk_keys.y1 + layout.posy05) {
        enlarge_portrait(messenger, who);
    }
}

// Only the inner edges of the outer boxes divide the row, so a press in the gap beside the menu
// box still opens the menu.
void press_header(Messenger& messenger, Point at) {
    if (at.x < messenger.layout.ramk_keys.x1) {
        if (messenger.starter.t_keys_on) messenger.window.emplace(PopupKind::knowledge);
    } else if (at.x > messenger.layout.ramk_warp.x0) {
        switch_accelerator(messenger.starter);
    } else {
        messenger.menu_on = true;
    }
}

std::optional<int> break_box_at(const Messenger& messenger, Point at) {
    for (int who = person::first_astronaut; who < persons; ++who) {
        if (const auto box = break_box(messenger, who); box && box->contains(at)) return who;
    }
    return std::nullopt;
}

void press_answer(Messenger& messenger, Point at) {
    const Layout& layout = messenger.layout;
    // Must give the same answers in the same order as draw_answers(), because the button's index
    // picks the answer.
    const auto answers = offered_answers(messenger.starter, messenger.starter.markakt);
    const int count = static_cast<int>(answers.size());
    Rect row = answer_row(messenger);
    row.y1 += layout.dd;  // A thumb at the screen's edge still counts.
    for (int index = 0; index < count; ++index) {
        if (layout.answer_button(row, index, count).contains(at)) {
            return give_answer(messenger.starter, answers[index]);
        }
    }
}

void press(Messenger& messenger, Point at) {
    Starter& starter = messenger.starter;
    const Layout& layout = messenger.layout;
    if (messenger.window) return messenger.window->press(starter.globals.platform);
    if (messenger.menu_on) return press_menu(messenger, at);

    // Choosing a partner moves the columns, but the press was aimed at the screen as it stood.
    const int was_shown = starter.markakt;
    const auto breaking = break_box_at(messenger, at);
    // No return here: in side columns one press may choose a partner and hit that partner's break
    // box as well.
    press_strip(messenger, at);
    if (at.y < layout.posy0) return;
    if (at.y > layout.posy0 && at.y < layout.ramk_keys.y1) return press_header(messenger, at);
    if (breaking) return break_in(starter, *breaking);

    const bool above_answers = at.y < answer_row(messenger).y0 || messenger.scroll.scroll_dy != 0;
    // While scrolling is allowed, a scrolled conversation takes the press as a drag even over the
    // answers, which can be pressed again only once scroll_dy is back at 0.
    if (starter.adm_scroll && above_answers) return messenger.scroll.start_drag(at.y);
    // If the press has just changed the partner, it must not also answer the new one, whose
    // buttons may now lie under it.
    if (starter.markakt == was_shown) press_answer(messenger, at);
}

// Skips partners who are not shown and stops at either end without wrapping: from 1 to the right,
// with 2 hidden, it lands on 3. With nobody left that way, nothing changes.
void show_neighbour(Starter& starter, int direction) {
    for (int who = starter.markakt + direction; who >= 0 && who < persons; who += direction) {
        if (starter.tabmark[who].is_shown()) return show_partner(starter, who);
    }
}

void press_key(Messenger& messenger, Key key) {
    switch (key) {
        case Key::left: return show_neighbour(messenger.starter, -1);
        case Key::right: return show_neighbour(messenger.starter, 1);
        case Key::space: return switch_accelerator(messenger.starter);
        case Key::escape: return messenger.game.stage.quit();
        case Key::end: messenger.scroll.scroll_dy = 0; return;
        default: return;
    }
}

}  // namespace

void handle_input(Messenger& messenger, const Input& input) {
    Scroll& scroll = messenger.scroll;
    for (const InputEvent& event : input.events) {
        // Once an event has begun a change of scene, the rest of the frame's input is dropped.
        if (messenger.game.stage.is_changing_scene()) return;
        if (const auto* pressed = std::get_if<Press>(&event)) press(messenger, pressed->at);
        if (const auto* wheel = std::get_if<Wheel>(&event)) scroll.turn_wheel(wheel->notches);
        if (const auto* key = std::get_if<Key>(&event)) press_key(messenger, *key);
        if (std::holds_alternative<Release>(event)) scroll.scroll_on = false;
    }

    messenger.held = input.held;
    // Comes after the events, so a drag that began or ended in this frame is already known.
    scroll.drag(input.pointer.y);
    if (input.held.contains(Key::up)) scroll.turn_wheel(1);
    if (input.held.contains(Key::down)) scroll.turn_wheel(-1);
}

}  // namespace periapsis
