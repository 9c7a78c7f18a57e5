// Everything that the messenger says by itself, as opposed to the story. "#" breaks a line.
#pragma once

#include <array>

#include "engine/language.h"

namespace periapsis {

// The busy line, about a man and about a woman.
inline constexpr Bilingual txt_busy_m{"занят", "busy"};
// The Russian word agrees with the person's gender, so this constant differs from txt_busy_m in
// its Russian half and repeats the English one.
inline constexpr Bilingual txt_busy_f{"занята", "busy"};
inline constexpr Bilingual txt_smallbusy_m{"...один момент...", "...one moment..."};
// Nothing in this wording depends on gender, so the text for a woman is a copy of the one for a
// man, and a change to txt_smallbusy_m changes both.
inline constexpr Bilingual txt_smallbusy_f = txt_smallbusy_m;
// The fifteen minutes are spelled out inside the texts, in two languages for each gender, so
// another limit has to be written in four strings.
inline constexpr Bilingual txt_bigbusy_m{"надолго занят (дольше 15 мин.)",
                                         "busy for a long time (longer than 15 min.)"};
inline constexpr Bilingual txt_bigbusy_f{"надолго занята (дольше 15 мин.)",
                                         "busy for a long time (longer than 15 min.)"};

// The header row.
inline constexpr Bilingual txt_keys{"Ключевые знания: ", "Key knowledge: "};
// Like the label above, it ends with a colon and a space, so that a count can follow it directly.
inline constexpr Bilingual txt_kript{"Секретные данные: ", "Classified Data: "};
inline constexpr Bilingual txt_menu{"МЕНЮ", "MENU"};
inline constexpr Bilingual txt_warp_def{"Ускоритель времени", "Time warp machine"};
inline constexpr Bilingual txt_break{"Получить#секретные данные", "Receive#classified data"};

// The banner.
inline constexpr Bilingual txt_kript_have{"Получен новый криптоключ", "New cryptokey received"};
inline constexpr Bilingual txt_kript_have_full{"Все криптоключи собраны",
                                               "All cryptokeys collected"};

// The menu.
inline constexpr Bilingual txt_m_back{"НАЗАД", "BACK"};
inline constexpr Bilingual txt_m_sound{"ЗВУК", "SOUND"};
inline constexpr Bilingual txt_m_music{"МУЗЫКА", "MUSIC"};
// Both halves are identical, so the button reads the same whichever language is set. The bar
// between the two names is plain text and breaks no line.
inline constexpr Bilingual txt_m_lang{
    "SELECT LANGUAGE#English                |              Русский",
    "SELECT LANGUAGE#English                |              Русский"};
inline constexpr Bilingual txt_m_ascroll{"АВТОСКРОЛЛИНГ#СООБЩЕНИЙ", "MESSAGE#AUTO-SCROLLING"};
inline constexpr Bilingual txt_m_banim{"АНИМАЦИЯ#ЗАДНЕГО ФОНА", "BACKGROUND#ANIMATION"};
inline constexpr Bilingual txt_m_atstop{"ОСТАНАВЛИВАТЬ УСКОРИТЕЛЬ#ПРИ ПОЛУЧЕНИИ ЛЮБЫХ СООБЩЕНИЙ",
                                        "STOP TIME WARP MACHINE#WHEN ANY MESSAGE RECEIVED"};
// The rows run from the smallest size to the biggest. The first has dots in place of "decrease"
// and the last has dots in place of "increase", since there is no further step that way. The
// middle part is padded to thirteen characters in every row. std::to_array takes the length from
// the list.
inline constexpr auto txt_m_fontsize = std::to_array<Bilingual>({
    {"РАЗМЕР ШРИФТА#(      ...      )|самый мелкий |(увеличить)",
     "FONT SIZE#(      ...      )| very small  |(increase) "},
    {"РАЗМЕР ШРИФТА#(уменьшить)|   мелкий    |(увеличить)",
     "FONT SIZE# (decrease)|    small    |(increase) "},
    {"РАЗМЕР ШРИФТА#(уменьшить)|   средний   |(увеличить)",
     "FONT SIZE# (decrease)|   medium    |(increase) "},
    {"РАЗМЕР ШРИФТА#(уменьшить)|   крупный   |(увеличить)",
     "FONT SIZE# (decrease)|     big     |(increase) "},
    {"РАЗМЕР ШРИФТА#(уменьшить)|самый крупный|(          ...          )",
     "FONT SIZE# (decrease)|   biggest   |(          ...          )"},
});
inline constexpr Bilingual txt_m_recall{"ПОСТАВИТЬ ОЦЕНКУ#ОТКРЫТЬ СТРАНИЦУ ИГРЫ",
                                        "RATE#OPEN THE GAME PAGE"};
inline constexpr Bilingual txt_m_newcicle{"НАЧАТЬ НОВЫЙ ЦИКЛ", "START NEW CYCLE"};
inline constexpr Bilingual txt_m_delete{"УДАЛИТЬ ПРОГРЕСС#НАЧАТЬ ИДЕАЛЬНОЕ ПРОХОЖДЕНИЕ",
                                        "DELETE ALL PROGRESS DATA#START PERFECT PASSAGE"};
inline constexpr Bilingual txt_m_credits{"СОЗДАТЕЛИ", "CREDITS"};
inline constexpr Bilingual txt_m_exit{"ВЫХОД", "QUIT"};

// The popups: a locked answer, the credits and the list of key knowledge.
inline constexpr Bilingual txt_window0{
    "Вы не располагаете нужным знанием, чтобы открыть эту ветвь диалога.",
    "You do not possess proper knowledge to open this dialog branch."};
// Adjacent literals join into one string, so the only comma that counts is the one between the
// Russian and the English text. "##" leaves an empty line between blocks. The Russian text comes
// to 11 lines and the English one to 20, so the two need different heights.
inline constexpr Bilingual txt_window1{
    "Студия 'Kelvarin'"
    "##Игра#участников проекта"
    "##Художник#участники проекта"
    "##Музыка#Главная тема - участники проекта#Тема опасности - участники проекта",
    "'Kelvarin' studio"
    "##Game by#the project's contributors"
    "##Copy editing#the project's contributors"
    "##Art#the project's contributors"
    "##Theme music#the project's contributors"
    "##Horror music#the project's contributors"
    "##Translation#its Russian-speaking contributors#and its English-speaking ones"};
// It ends on the colon without a break of its own.
inline constexpr Bilingual txt_window2{
    "Ключевые знания дают доступ к новым веткам диалога и развитию сюжета.##Мной найдены:",
    "Key knowledge gives access to the suitable dialogue branch.##Found by me:"};
// The leading space lets it be appended straight to a description.
inline constexpr Bilingual txt_window2new{" (новое)", " (new)"};

}  // namespace periapsis
