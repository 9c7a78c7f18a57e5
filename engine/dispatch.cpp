#include "engine/dispatch.h"

#include "engine/assignments.h"
#include "engine/script.h"
#include "platform/text.h"

namespace periapsis {
namespace {

std::vector<Entry> follow_ups(const Starter& starter, const Event& event) {
    std::string list;
    for (const std::string_view piece : link_pieces(event.link)) list += comscr(starter, piece);
    auto entries = listed_entries(replaced(list, "T", std::to_string(entry::tip(event.ob))));
    std::erase_if(entries, [&](Entry each) { return !defines(starter.globals.story, each); });
    return entries;
}

void place_message(Starter& starter, Entry message, Entry dispatched) {
    const int who = starter.tabtxt[message].ob;
    const Entry current = starter.tabakt[who].message();
    if (current != entry::none && current != dispatched) histscr(starter, current);
    if (starter.tabtxt[dispatched].ob == who) histscr(starter, dispatched);
    show_message(starter, who, message);
}

/// False when the answer is left out: the story counts on the fifth one finding no room.
bool place_answer(Starter& starter, Entry answer) {
    // The player is needed, so time must neither race nor be replayed past this moment.
    starter.synh = 0;
    starter.warp_on = false;
    if (entry::is_tip(answer) && !starter.adm_tips) return false;

    const int who = starter.tabtxt[answer].ob;
    Slots& slots = starter.tabakt[who];
    const auto free_slot = slots.filled().size();
    if (free_slot == aktmax) return false;
    if (free_slot == 0) {
        show_message(starter, who, answer);
    } else {
        slots.entries[free_slot] = answer;
    }
    return true;
}

/// A break-in may have put its question up while a message waited out its delay. If answers are all
/// that follows that message, it comes back, so that they do not stand under the question.
void reclaim_slots(Starter& starter, Entry dispatched, const std::vector<Entry>& scrlist) {
    const int who = starter.tabtxt[dispatched].ob;
    const Entry current = starter.tabakt[who].message();
    const bool is_displaced = current != entry::none && current != dispatched &&
                              is_fleeting(starter.tabtxt[current].text());
    if (is_displaced && !scrlist.empty() && starter.tabtxt[scrlist.front()].cat == Kind::but) {
        show_message(starter, who, dispatched);
    }
}

void place(Starter& starter, Entry follow_up, Entry dispatched) {
    const Event& event = starter.tabtxt[follow_up];
    if (starter.atstop && !is_fleeting(event.wording.txt)) starter.warp_on = false;
    if (event.cat == Kind::txt) {
        place_message(starter, follow_up, dispatched);
    } else if (!place_answer(starter, follow_up)) {
        return;
    }
    if (event.ob != starter.markakt && starter.t_timer_on) starter.tabmark[event.ob].unread = true;
}

}  // namespace

void nextscr(Starter& starter, Cause cause, Entry number) {
    if (entry::is_tip(number)) return starter.screen.open_gate_notice();
    if (!defines(starter.globals.story, number)) return;

    const Event& event = starter.tabtxt[number];
    if (cause == Cause::select && event.timer != 0) {
        Timer& delay = starter.tabtimer[event.ob];
        delay.active = true;
        delay.seconds = event.timer;
        delay.entry = number;
        return;
    }

    const std::vector<Entry> scrlist = follow_ups(starter, event);
    if (cause == Cause::timer) reclaim_slots(starter, number, scrlist);
    int position = 0;
    for (const Entry follow_up : scrlist) {
        // At most two rows are new: the message, and the one that all its answers share.
        const bool adds_row = position++ < 2 && starter.tabtxt[follow_up].ob == starter.markakt;
        if (adds_row && !starter.ascroll) starter.screen.hold_view();
        place(starter, follow_up, number);
    }
    perform(starter, event.varset);
}

void histscr(Starter& starter, Entry number) {
    Event& event = starter.tabtxt[number];
    if (event.cat == Kind::none) return;
    if (std::string& text = event.wording[event.viewed]; !is_fleeting(text)) {
        starter.tabhist[event.ob].push_back({number, event.viewed});
        starter.tabakt[event.ob] = {};
        text = collapsed(text);  // What has been read once is typed without its pauses.
    }
    if (!event.wording.vtx2.empty() && trimmed(event.wording.txt) != "-") {
        event.viewed = Column::brief;
    }
}

void show_message(Starter& starter, int who, Entry message) {
    starter.tabakt[who] = {};
    starter.tabakt[who].entries[0] = message;
    starter.tabanima[who].shown = 0;
    starter.tabanima[who].finished = false;
    starter.anima_on = true;
}

}  // namespace periapsis
