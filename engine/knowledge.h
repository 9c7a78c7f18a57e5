// The key knowledges: story variables that survive the loop and are announced when first set.
#pragma once

#include <array>
#include <string_view>

#include "engine/language.h"

namespace periapsis {

// Both members only view their characters. In keyshavemap these are string literals, which last as
// long as the program, so a pointer to a row can be kept for good.
struct Knowledge {
    // This is also how the save file refers to a knowledge. If a name changes here, read_knowledge
    // refuses any saved list that still has the old one, and none of that list is restored.
    std::string_view name;
    // The save list carries names alone, so a knowledge loaded after a change of language still
    // shows the right text.
    Bilingual description;
};

// A description is one line of the banner, even on the narrowest phone.
inline constexpr auto keyshavemap = std::to_array<Knowledge>({
    {"begin_game", {"Станция «Солнечная» падает", "The Solar is falling out of orbit"}},
    {"water_is_aid", {"В воде на станции — яд", "There is poison in the station's water"}},
    {"aid_mather", {"Зараза идёт из оранжереи", "The infection spreads from the conservatory"}},
    {"confidence_mikle", {"Майкл верит только чужим", "Michael trusts only strangers"}},
    {"foreign",
     {"Чужой разум — это мыслящий океан планеты", "The alien mind is the planet's thinking ocean"}},
    {"clean_for_mikle",
     {"Майклу надо снять форму в ядовитой слизи", "Michael must shed his slime-soaked uniform"}},
    {"nightmare_rita", {"В душе Риту поджидает кошмар", "A nightmare takes Rita in the shower"}},
    {"family_for_rita", {"Алиса для Риты — вся её семья", "Alice is all the family Rita has"}},
    {"rita_dead_tunnel_1", {"Левый туннель убивает Риту", "The left tunnel kills Rita"}},
    {"rita_dead_tunnel_2", {"Правый туннель убивает Риту", "The right tunnel kills Rita"}},
    {"rita_dead_tunnel_all", {"Оба туннеля — смертельные ловушки", "Both tunnels are death traps"}},
    {"alice_help", {"Алисе нужна помощь", "Alice needs help"}},
    {"mikle_love_alice", {"Майкл любит Алису", "Michael loves Alice"}},
    {"mikle_terror",
     {"Станцию столкнул с орбиты Майкл", "Michael's sabotage brought the station down"}},
    {"lotos_loc", {"«Лотос-1» стоит на северном склоне", "Lotus-1 waits on the north slope"}},
    {"koloss", {"Колосс — знак, который надо разгадать", "The Colossus is a sign to be read"}},
    {"hayway", {"Алиса может расчистить Майклу путь", "Alice can get Michael safely through"}},
    {"sample", {"Проба живого грунта ещё пригодится", "The living soil is worth a sample"}},
    {"red_amphibian", {"Ключевой образ: красная амфибия", "Key image: the red amphibian"}},
    {"bigluck_boris",
     {"В конце дня Бориса ждёт большая удача", "Boris's day will end in great luck"}},
    {"black_triangle",
     {"Ключевой образ: чёрный знак аннигиляции", "Key image: the black sign of annihilation"}},
    {"ship_world",
     {"На паруснике спрятан золотой браслет", "A gold bracelet is hidden on the sailing ship"}},
    {"jungle_world", {"В джунглях спрятана статуэтка", "A figurine is hidden in the jungle"}},
    {"star_world",
     {"Среди звёзд спрятан чёрный медальон", "A black medallion hangs among the stars"}},
    {"bigluck_alice",
     {"В конце дня Алису ждёт большая удача", "Alice's day will end in great luck"}},
    {"uncicle_station",
     {"Люк из техблока в оранжерею заклинило",
      "The conservatory can't be reached from the tech block"}},
});

// Compares whole names, with case, from the top of the table, so the first of two equal names
// would win. "water_is_aid" gives the address of the second row, while "Water_is_aid" or an empty
// name gives nothing.
constexpr const Knowledge* find_knowledge(std::string_view name) {
    for (const Knowledge& knowledge : keyshavemap) {
        if (knowledge.name == name) return &knowledge;
    }
    // Callers have to test for this before they use the result; read_knowledge takes it as the
    // sign of an unusable list.
    return nullptr;
}

}  // namespace periapsis
