/*
 * Plays a route, a text with one command to a line, on a headless game and writes the conversation
 * as it goes. play_route cuts the text into commands and hands them to a Player, which acts on the
 * game, lets it settle and has the transcript follow. Commands that wait run the game frame by
 * frame, and the transcript follows after every frame. The first complaint ends the route and
 * becomes a failure with the line and the state of the slots.
 */
#include "tests/playthrough/route.h"

#include <algorithm>

#include "engine/assignments.h"
#include "engine/cycles.h"
#include "engine/moves.h"
#include "engine/script.h"
#include "platform/text.h"
#include "tests/playthrough/transcript.h"

namespace periapsis {
namespace {

/// Why a command failed; empty when it did not.
using Complaint = std::string;
using Numbers = std::vector<int>;

// Six hours of frames, the longest that a command waits for something to happen.
constexpr int patience_frames = 6 * 3600 * frames_per_second;

bool contains(std::span<const Entry> entries, Entry wanted) {
    return std::find(entries.begin(), entries.end(), wanted) != entries.end();
}

/// Empty unless every word is a number that is not negative.
Numbers parse_numbers(std::string_view text) {
    Numbers numbers;
    // Kept in a variable because the words are views into it and must not outlive the string.
    const std::string words = collapsed(text);
    for (const std::string_view word : split(words, ' ')) {
        numbers.push_back(whole_number(word).value_or(-1));
        if (numbers.back() < 0) return {};
    }
    return numbers;
}

class Player {
public:
    Player(HeadlessGame& game, std::ostream& out) : game_(game), transcript_(out) {}

    // A complaint does not skip the last two steps, so the transcript also shows what a failed
    // command brought about.
    Complaint obey(std::string_view command, std::string_view text) {
        Complaint complaint = carry_out(command, text);
        game_.settle();
        transcript_.follow(starter());
        return complaint;
    }

private:
    // Asked of the game at each use, so that no reference is kept across a reopening.
    Starter& starter() { return game_.starter(); }

    // The arguments are part of the match: "wait 5 6" has two numbers, fits no branch and ends as
    // "not a command". about_person keeps the number within the table of persons before it is used
    // as an index.
    Complaint carry_out(std::string_view command, std::string_view text) {
        const Numbers numbers = parse_numbers(text);
        const bool one_number = numbers.size() == 1;
        const bool about_person = !numbers.empty() && numbers[0] < persons;
        if (command == "answer" && !numbers.empty()) return answer(numbers);
        if (command == "await" && one_number) return await(numbers[0]);
        if (command == "until") return check(text, patience_frames);
        if (command == "expect") return check(text, 0);
        if (command == "wait" && one_number) return wait(numbers[0]);
        if (command == "break" && one_number && about_person) return press_break_box(numbers[0]);
        if (command == "cycle" && text.empty()) return cycle();
        if (command == "reopen" && one_number) return reopen(numbers[0]);
        if (command == "set") return set(text);
        if (command == "slots" && about_person) return slots(numbers);
        return "not a command";
    }

    // Tests the condition before each frame and once more after the last. With 0 frames it is
    // tested once and the game does not move, which is what "expect" relies on.
    template <class Condition>
    bool run_until(std::int64_t frames, Condition reached) {
        for (; !reached(); --frames) {
            if (frames == 0) return false;
            game_.run_frames(1);
            transcript_.follow(starter());
        }
        return true;
    }

    /// Whose conversation an entry belongs to.
    std::optional<int> owner(Entry number) {
        const Story& story = starter().globals.story;
        // The number comes from the route and may name no entry, so this is asked before the entry
        // is looked up.
        if (!defines(story, number)) return std::nullopt;
        return txtscr_s(story, number).person;
    }

    // Gives the answers in turn, each with the full patience of its own, since a later one may be
    // offered only after an earlier one has been given.
    Complaint answer(const Numbers& answers) {
        for (const Entry number : answers) {
            const auto who = owner(number);
            const auto is_offered = [&] {
                return starter().tabmark[*who].access &&
                       contains(offered_answers(starter(), *who), number);
            };
            // The test of who has to come first, because is_offered dereferences it.
            if (!who || !run_until(patience_frames, is_offered)) {
                return "answer " + std::to_string(number) + " was never offered";
            }
            // Noted before it is given, so that the answer stands in the transcript ahead of what
            // follows from it.
            transcript_.note_answer(starter(), number);
            give_answer(starter(), number);
            game_.settle();
            transcript_.follow(starter());
        }
        return {};
    }

    // An entry that already stands in a slot counts at once, without a frame being run.
    Complaint await(Entry number) {
        const auto who = owner(number);
        const auto has_come = [&] { return contains(starter().tabakt[*who].filled(), number); };
        return who && run_until(patience_frames, has_come) ? "" : "it never came";
    }

    Complaint check(std::string_view text, int frames) {
        const auto condition = parse_relation(text);
        const auto is_known = [&](std::string_view operand) {
            return std::holds_alternative<double>(comscr_varvalue(starter(), operand));
        };
        // Both names are checked before the wait, so a misspelt one is reported at once and not
        // after six hours of game.
        if (!condition || !is_known(condition->left) || !is_known(condition->right)) {
            return "not a condition on known names";
        }
        return run_until(frames, [&] { return holds(starter(), *condition); }) ? ""
                                                                               : "it does not hold";
    }

    // The condition is never met, so all the frames are run and the result means nothing. The
    // 64-bit type keeps the product of seconds and frames from overflowing.
    Complaint wait(std::int64_t seconds) {
        run_until(seconds * frames_per_second, [] { return false; });
        return {};
    }

    Complaint press_break_box(int who) {
        if (!can_break_in(starter(), who)) return "there is no such break box";
        break_in(starter(), who);
        return {};
    }

    Complaint cycle() {
        newciclescr(starter());
        return {};
    }

    Complaint reopen(int seconds) {
        // Noted before the game is reopened, so that it stands ahead of what the catch-up adds.
        transcript_.note("away for " + clock_text(seconds));
        game_.reopen(seconds);
        return {};
    }

    // The pieces are carried out one by one, so a later one sees the effect of an earlier one, and
    // those before a faulty piece stay done. A piece of which comscr leaves nothing is passed
    // over.
    Complaint set(std::string_view assignments) {
        for (const std::string_view piece : split(assignments, ';')) {
            const std::string_view chosen = comscr(starter(), piece);
            if (chosen.empty()) continue;
            if (!is_assignment(starter(), chosen)) return std::string(chosen) + " does nothing";
            perform(starter(), chosen);
        }
        return {};
    }

    // The first number is the person, the others are the filled slots in order. Both ranges are
    // given with their ends, so a missing or extra entry differs too; "slots 1" alone expects no
    // filled slot.
    Complaint slots(const Numbers& numbers) {
        const auto filled = starter().tabakt[numbers[0]].filled();
        const bool same =
            std::equal(filled.begin(), filled.end(), numbers.begin() + 1, numbers.end());
        return same ? "" : "the slots differ";
    }

    HeadlessGame& game_;
    Transcript transcript_;
};

std::string describe_slots(const Starter& starter) {
    std::string text;
    for (int who = 0; who < persons; ++who) {
        text += "\n  slots " + std::to_string(who);
        for (const Entry number : starter.tabakt[who].filled()) {
            text.append(" ").append(std::to_string(number));
        }
    }
    return text;
}

}  // namespace

std::optional<Failure> play_route(HeadlessGame& game, const TextFile& route,
                                  std::ostream& transcript) {
    Player player(game, transcript);
    int line_number = 0;
    for (const std::string_view raw : split(route.text, '\n')) {
        // Counted before empty lines are skipped, so that the number in a failure is that of the
        // line in the file.
        ++line_number;
        const std::string_view line = trimmed(raw.substr(0, raw.find('#')));
        if (line.empty()) continue;
        const std::string_view command = line.substr(0, line.find(' '));
        const Complaint complaint = player.obey(command, trimmed(line.substr(command.size())));
        if (!complaint.empty()) {
            return Failure{route.name + ":" + std::to_string(line_number) + ": " +
                           std::string(line) + ": " + complaint + describe_slots(game.starter())};
        }
    }
    return std::nullopt;
}

}  // namespace periapsis
