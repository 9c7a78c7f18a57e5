// What the partner strip says about a person, by the codes that the story assigns.
// "#" breaks a line.
#pragma once

#include <array>
#include <span>

#include "engine/language.h"
#include "engine/roles.h"

namespace periapsis {

/// The partners' names.
inline constexpr std::array<Bilingual, persons> txt_person{{
    {"Архат-3", "Arhat-3"},
    {"Рита", "Rita"},
    {"Майкл", "Michael"},
    {"Алиса", "Alice"},
    {"Борис", "Boris"},
}};

/// What a person wears.
inline constexpr auto mapdresscod = std::to_array<Bilingual>({
    {"в грязной#форме", "is in#a dirty uniform"},
    {"в скафандре", "is in#a space suit"},
    {"в форме", "is in a uniform"},
    {"без одежды", "is undressed"},
    {"в коконе", "is inside#a cocoon"},
    {"в скафандре#без шлема", "is in#a space suit#with the helmet#removed"},
    {"с симбионтом", "is in simbiot"},
    {"в подраной#форме#(больна)", "is in#a torn uniform#(sick)"},
});

/// What a person holds.
inline constexpr auto maphandcod = std::to_array<Bilingual>({
    {"с разводным#ключом", "with an adjustable#wrench"},
    {"с ножом", "with a knife"},
    {"с 'аптечкой'", "with a 'MediAid'"},
    {"с портативным#буром", "with a portable#auger"},
    {"с альпинистским#снаряжением", "with#climbing gear"},
    {"с реактивным#ранцем", "with#a jet pack"},
});

/// Open space, the twelve sections, the two ships, the hull, the four endings and the planet.
inline constexpr auto maplocation = std::to_array<Bilingual>({
    {"местонахождение:#открытый#космос", "location:#open space"},
    {"местонахождение:#ОС 'Солнечная',#отсек 1:#оранжерея и#биолаборатория",
     "location:#o.s. 'Solar',#section 1:#the conservatory#and the bio#laboratory"},
    {"местонахождение:#ОС 'Солнечная',#отсек 2:#мастерская",
     "location:#o.s. 'Solar',#section 2:#the repair shop"},
    {"местонахождение:#ОС 'Солнечная',#отсек 3:#южный шлюз",
     "location:#o.s. 'Solar',#section 3:#the south#airlock"},
    {"местонахождение:#ОС 'Солнечная',#отсек 4:#мужской#жилой блок",
     "location:#o.s. 'Solar',#section 4:#the male#crew vault"},
    {"местонахождение:#ОС 'Солнечная',#отсек 5:#южный#корабельный#шлюз",
     "location:#o.s. 'Solar',#section 5:#the south ship#airlock"},
    {"местонахождение:#ОС 'Солнечная',#отсек 6:#зона отдыха",
     "location:#o.s. 'Solar',#section 6:#the recreational#area"},
    {"местонахождение:#ОС 'Солнечная',#отсек 7:#бытовой блок",
     "location:#o.s. 'Solar',#section 7:#the common area"},
    {"местонахождение:#ОС 'Солнечная',#отсек 8:#женский#жилой блок",
     "location:#o.s. 'Solar',#section 8:#the female#crew vault"},
    {"местонахождение:#ОС 'Солнечная',#отсек 9:#северный шлюз",
     "location:#o.s. 'Solar',#section 9:#the north#airlock"},
    {"местонахождение:#ОС 'Солнечная',#отсек 10:#радио- и#химлаборатории",
     "location:#o.s. 'Solar',#section 10:#radio and#chemical#laboratories"},
    {"местонахождение:#ОС 'Солнечная',#отсек 11:#северный#корабельный#шлюз",
     "location:#o.s. 'Solar',#section 11:#the north ship#airlock"},
    {"местонахождение:#ОС 'Солнечная',#отсек 12:#технический#блок",
     "location:#o.s. 'Solar',#section 12:#the technical#block"},
    {"местонахождение:#МПК 'Лотос-1'", "location:#i.p.s. 'Lotus-1'"},
    {"местонахождение:#МПК 'Лотос-2'", "location:#i.p.s. 'Lotus-2'"},
    {"местонахождение:#около станции#'Солнечная'", "location:#side-by-side to#o.s. 'Solar'"},
    {"счастливый#финал", "a happy ending"},
    {"неоднозначный#финал", "a ambiguous#ending"},
    {"печальный#финал", "a tragic ending"},
    {"финал", "ending"},
    {"местонахождение:#планета Сол", "location:#the planet Sol"},
});

/// Empty for a code that the table does not have.
constexpr std::string_view caption(std::span<const Bilingual> table, int code, Lang lang) {
    // A code is simply a row number, so a row inserted in the middle of a table would change the
    // meaning of the codes after it. In maplocation the sections sit at their own numbers, 1 to
    // 12, which puts 'Lotus-1' at 13 and the planet at 20. mapdresscod has eight rows: 7 gives the
    // torn uniform, 8 gives an empty text. The lower bound matters as well, because comscr_assign
    // can store -1. The size is cast to int so that both sides of the comparison are signed.
    return code >= 0 && code < static_cast<int>(table.size()) ? table[code].in(lang) : "";
}

}  // namespace periapsis
