/*
 * Builds the timer rows that a beginning calls for, and turns seconds into clock text. The table
 * starts out blank, so a row that is not assigned stays inactive with no entry. An active row
 * counts from the first second, while an inactive one keeps its preset seconds until it is
 * switched on.
 */
#include "engine/timer_table.h"

namespace periapsis {

TimerTable fresh_timers(Beginning beginning) {
    TimerTable rows{};
    rows[timer::station] = {true, time5full, entry::none, "Возгорание ОС Солнечная"};
    rows[timer::gathering] = {false, 30, 776, "Проверка перед совещанием для виртуалити"};
    if (beginning == Beginning::return_point) {
        // 21600 / 4 leaves 5400 seconds, which read "1:29:59" after the first count. The rows
        // assigned further down stay blank for this beginning.
        rows[timer::station].seconds = time5full / 4;
        return rows;
    }

    const int flight = beginning == Beginning::first_start ? 47 : 45;
    rows[timer::shower] = {false, time7full, 142, "Рита отравлена в душе"};
    rows[timer::cocoon] = {true, time8full, 1128, "Смерть Алисы в коконе"};
    rows[timer::creature] = {false, 0, 1129, "Зомби нашло Майкла"};
    rows[timer::slime] = {false, time10full, 1130, "Смерть Риты от слизи на одежде"};
    rows[timer::rita_rushes] = {false, 0, 1131, "Рита бросается на помощь Алисе"};
    rows[timer::jet_pack] = {false, flight, 1132, "Время полета Риты"};
    rows[timer::oxygen] = {true, time13full, 1133, "Кончится кислород у Бориса"};
    rows[timer::coma] = {false, 0, 1134, "Борис впадает в кому"};
    rows[timer::flyby] = {false, 45, 1143, "Борис пролетит мимо станции"};
    rows[timer::locked_door] = {false, 0, 1061, "Рита ждет у двери Майкла"};
    return rows;
}

// Minutes and seconds are padded to two digits, but hours are neither padded nor wrapped: 1000000
// gives "277:46:40". The seconds must not be negative, or the digit arithmetic leaves '0' to '9'.
std::string clock_text(int seconds) {
    std::string text = std::to_string(seconds / 3600);
    for (const int part : {seconds / 60 % 60, seconds % 60}) {
        text += {':', static_cast<char>('0' + part / 10), static_cast<char>('0' + part % 10)};
    }
    return text;
}

}  // namespace periapsis
