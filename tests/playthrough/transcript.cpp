/*
 * Turns a running game into a readable log, printing a message or a piece of knowledge once, when
 * it becomes readable. follow() first looks for a new cycle, then takes the accessible partners in
 * turn, and last the knowledge gained. For a partner, the history is read on from where the last
 * look stopped, and then the open message is printed if its typing has finished. These reading
 * positions are kept between calls, so one transcript has to follow one game from look to look.
 */
#include "tests/playthrough/transcript.h"

#include <utility>

#include "engine/script.h"
#include "engine/typing.h"
#include "platform/text.h"

namespace periapsis {
namespace {

std::string readable(const Starter& starter, std::string_view text) {
    // The line breaks go in last, as tidying the spaces afterwards would take away their indent.
    return replaced(trimmed(collapsed(dtxts(starter, text))), "#", "\n            ");
}

}  // namespace

void Transcript::follow(const Starter& starter) {
    // The map has to hold "replay", as the result of the search is used unchecked.
    if (const double cycle = starter.mapvar.find(std::string_view("replay"))->second;
        cycle != cycle_) {
        cycle_ = cycle;
        note("cycle " + dtxts(starter, "@replay@"));
        // A new cycle makes the partners' histories count as unread from their first item.
        for (int who = person::first_astronaut; who < persons; ++who) threads_[who] = {};
        if (starter.tabakt[person::arhat].message() == threads_[person::arhat].message_read) {
            threads_[person::arhat].message_read = entry::none;  // It is typed again.
        }
    }
    for (int who = 0; who < persons; ++who) {
        if (starter.tabmark[who].access) follow_thread(starter, who);
    }
    for (; knowledge_read_ < starter.openlist.size(); ++knowledge_read_) {
        out_ << "        + "
             << starter.openlist[knowledge_read_]->description.in(starter.globals.lang) << '\n';
    }
    // If the list has become shorter, the loop does nothing and this line moves the mark back, so
    // that later additions are printed.
    knowledge_read_ = starter.openlist.size();
}

void Transcript::follow_thread(const Starter& starter, int who) {
    Thread& thread = threads_[who];
    const History& history = starter.tabhist[who];
    for (; thread.history_read < history.size(); ++thread.history_read) {
        const HistoryItem item = history[thread.history_read];
        const Event& event = starter.tabtxt[item.entry];
        // An open message was printed before it reached the history, so it is skipped here once.
        // With 10 printed and then 10 and 13 added, 10 is passed over and 13 is printed. The
        // exchange forgets the mark at the first new item, so a later repeat of 10 is printed
        // again.
        if (std::exchange(thread.message_read, entry::none) == item.entry) continue;
        // Given answers are left out here, as note_answer() prints them with their alternatives.
        if (event.cat == Kind::txt) print(starter, who, event.wording[item.column]);
    }
    thread.history_read = history.size();

    const Entry message = starter.tabakt[who].message();
    if (message != entry::none && message != thread.message_read &&
        starter.tabanima[who].finished) {
        thread.message_read = message;
        print(starter, who, typed_text(starter, who));
    }
}

void Transcript::print(const Starter& starter, int who, std::string_view text) {
    out_ << starter.tabtimer[timer::station].clock << ' ' << starter.tabmark[who].name << ": "
         << readable(starter, text) << '\n';
}

void Transcript::note_answer(const Starter& starter, Entry answer) {
    const int who = starter.tabtxt[answer].ob;
    for (const Entry offered : starter.tabakt[who].answers()) {
        out_ << (offered == answer ? "        > " : "        . ")
             << readable(starter, starter.tabtxt[offered].text()) << '\n';
    }
}

void Transcript::note(std::string_view remark) { out_ << "\n-- " << remark << " --\n\n"; }

}  // namespace periapsis
