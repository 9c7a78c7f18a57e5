/*
 * Sets up the table of partners and takes it back to the start of a cycle. A fresh table is
 * rewound, named and then labelled, in that order, because a label is built from the name, dress
 * and hand item. Rewinding or renaming leaves the old labels in place until markscr runs.
 */
#include "engine/person_table.h"

#include "engine/captions.h"

namespace periapsis {
namespace {

// Both arrays are indexed by person number, from arhat to boris.
struct Situation {
    std::array<int, persons> dresscod;
    std::array<int, persons> location;
};

constexpr Situation first_hours{{-1, 0, 0, 4, 1}, {0, 8, 5, 1, 20}};
constexpr Situation before_the_meeting{{-1, 2, 2, 7, 2}, {0, 10, 12, 3, 3}};

std::string label_of(const Person& person, Lang lang) {
    // A person who is still fading counts as not shown and gets this label too.
    if (!person.is_shown()) return "[+]";
    std::string label = person.name;
    if (person.dresscod != -1) {
        label.append("#").append(caption(mapdresscod, person.dresscod, lang));
    }
    if (person.handcod != -1) label.append("#").append(caption(maphandcod, person.handcod, lang));
    return label;
}

}  // namespace

PersonTable fresh_persons(Lang lang) {
    PersonTable tabmark;
    rewind_persons(tabmark, Beginning::first_start);
    name_persons(tabmark, lang);
    markscr(tabmark, lang);
    tabmark[person::arhat].portrait_seen = "0";  // How the save file has "none" for the probe.
    return tabmark;
}

void rewind_persons(PersonTable& tabmark, Beginning beginning) {
    const Situation& start =
        beginning == Beginning::return_point ? before_the_meeting : first_hours;
    for (int who = 0; who < persons; ++who) {
        Person& person = tabmark[who];
        person.dresscod = start.dresscod[who];
        person.location = start.location[who];
        person.handcod = -1;
        person.deadcod = -1;
        if (who == person::arhat) continue;  // The probe stands outside the loop.
        // Ends a half-finished fade: 0.4 becomes 1 if the person was ever reached, otherwise 0.
        person.visibility = person.access ? 1 : 0;
        person.unread = false;
    }
}

void name_persons(PersonTable& tabmark, Lang lang) {
    for (int who = 0; who < persons; ++who) tabmark[who].name = txt_person[who].in(lang);
}

void markscr(PersonTable& tabmark, Lang lang) {
    for (Person& person : tabmark) person.label = label_of(person, lang);
}

}  // namespace periapsis
