// The people, story entries and timer rows that the engine knows by number.
#pragma once

namespace periapsis {

inline constexpr int persons = 5;  ///< Conversation partners.

namespace person {
inline constexpr int arhat = 0;
inline constexpr int rita = 1;
inline constexpr int michael = 2;
inline constexpr int alice = 3;
inline constexpr int boris = 4;
inline constexpr int first_astronaut = rita;

constexpr bool is_female(int who) { return who == rita || who == alice; }
}  // namespace person

using Entry = int;                   ///< The number of a message or an answer.
inline constexpr int maxtxt = 1500;  ///< Entry numbers stay below this.

namespace entry {
inline constexpr Entry none = -1;
inline constexpr Entry start = 0;
inline constexpr Entry cycle_notice = 358;
inline constexpr Entry cycle_begins = 1276;  ///< Silent; leads to the cycle notice.
inline constexpr Entry cycle_offer = 1301;   ///< Silent; leads to the offer of a new cycle.

constexpr Entry death_notice(int astronaut) { return 226 + astronaut; }
constexpr Entry reconnection(int astronaut) { return 230 + astronaut; }
constexpr Entry break_in(int astronaut) { return 359 + astronaut; }
/// The "?" button that stands in for an answer which the player lacks the knowledge for.
constexpr Entry tip(int who) { return 315 + who; }
constexpr bool is_tip(Entry number) { return number >= tip(0) && number < tip(persons); }
}  // namespace entry

inline constexpr int timermax = 20;  ///< Timer rows. The first five are the partners' delays.

namespace timer {
inline constexpr int station = 5;
inline constexpr int shower = 7;
inline constexpr int cocoon = 8;
inline constexpr int creature = 9;
inline constexpr int slime = 10;
inline constexpr int rita_rushes = 11;
inline constexpr int jet_pack = 12;
inline constexpr int oxygen = 13;
inline constexpr int coma = 14;
inline constexpr int flyby = 15;
inline constexpr int gathering = 16;
inline constexpr int locked_door = 17;
}  // namespace timer

}  // namespace periapsis
