// The story in its working form: a row for every entry number, with the texts paced for typing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/language.h"
#include "engine/story.h"

namespace periapsis {

/// The stop characters: typing advances from one of them to the next.
inline constexpr std::string_view c_string = " .!?";

/// Which of its texts an entry shows. The numbers are the save file's.
enum class Column { full = 3, brief = 7 };

struct Wording {
    std::string txt;   ///< The full text.
    std::string vtx2;  ///< The short text for later showings; may be empty.

    std::string& operator[](Column column) { return column == Column::full ? txt : vtx2; }
    const std::string& operator[](Column column) const {
        return column == Column::full ? txt : vtx2;
    }
};

struct Event {
    Kind cat = Kind::none;  ///< Message or answer.
    std::string_view link;
    int ob = -1;    ///< Whose conversation it belongs to.
    int timer = 0;  ///< Seconds that the speaker is busy afterwards.
    std::string_view varset;
    Column viewed = Column::full;  ///< Turns brief once the entry has been read.
    Wording wording;               ///< In the current language.

    const std::string& text() const { return wording[viewed]; }
};

struct EventTable {
    std::vector<Event> tabtxt;
    std::vector<Wording> tabtxt_rus;  ///< The Russian texts as they were built.
    std::vector<Wording> tabtxt_eng;  ///< The English ones.
};

/// Builds the table, in Russian. It refers to the story, which must outlive it.
EventTable txtscr(const Story& story);

void copy_language(EventTable& table, Lang lang);

/// A system notice is shown at once and centred.
inline bool is_notice(std::string_view text) { return text.starts_with('['); }
/// A fleeting entry stays out of the history and lets the accelerator run.
inline bool is_fleeting(std::string_view text) { return text.starts_with('-'); }

}  // namespace periapsis
