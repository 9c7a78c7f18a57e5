/*
 * Reveals each partner's message piece by piece and selects it once it is complete, unless answers
 * wait beside it. Only the number of characters shown is stored; the text itself is built anew
 * from the entry on each use. When no partner has anything left to type, the typing switches
 * itself off and stepanima does nothing until anima_on is set again.
 */
#include "engine/typing.h"

#include "engine/dispatch.h"
#include "engine/script.h"
#include "engine/sounds.h"
#include "platform/text.h"

namespace periapsis {
namespace {

std::string whole_text(const Starter& starter, int who) {
    const Entry message = starter.tabakt[who].message();
    return message == entry::none ? "" : dtxts(starter, starter.tabtxt[message].text());
}

// Shows the text up to and including the next character from c_string, or all of it if there is
// none. Were a space among those characters, "Hi all" would show "Hi " and then "all", which
// finishes it. An empty text finishes at once.
void advance(Typing& typing, std::string_view text, bool at_once) {
    const std::string_view rest = text.substr(first_characters(text, typing.shown).size());
    const auto stop = at_once ? std::string_view::npos : rest.find_first_of(c_string);
    const std::string_view word = stop == std::string_view::npos ? rest : rest.substr(0, stop + 1);
    typing.shown += length(word);
    typing.finished = word.size() == rest.size();
}

/// True once the partner has nothing more to type.
bool type(Starter& starter, int who) {
    Typing& typing = starter.tabanima[who];
    if (typing.finished) return true;
    if (typing.countdown > 0) {
        --typing.countdown;
        return false;
    }

    // With a step of 3, the next three frames only count down and the fourth reveals more.
    typing.countdown = typing.step;
    const std::string text = whole_text(starter, who);
    advance(typing, text, starter.warp_on || is_notice(text));

    const Slots& slots = starter.tabakt[who];
    if (!typing.finished || slots.message() == entry::none || slots.has_answers()) {
        return typing.finished;
    }
    // This runs once per message, because a finished one returns at the top of the next call. The
    // result is false even so, since the dispatch may have given any partner something new to
    // type, and the typing must stay on for another frame to find out.
    nextscr(starter, Cause::select, slots.message());
    return false;
}

}  // namespace

void stepanima(Starter& starter) {
    if (!starter.anima_on) return;
    int resting = 0;
    for (int who = 0; who < persons; ++who) {
        if (type(starter, who)) ++resting;
    }
    if (resting == persons) {
        starter.anima_on = false;
        starter.click(sound::click_persons);
    }
}

std::string typed_text(const Starter& starter, int who) {
    const Typing& typing = starter.tabanima[who];
    const std::string text = whole_text(starter, who);
    // A finished message may have grown since: the language or a field in it has changed.
    return collapsed(typing.finished ? text : first_characters(text, typing.shown));
}

}  // namespace periapsis
