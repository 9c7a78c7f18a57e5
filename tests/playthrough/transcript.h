// Watches a game and prints its conversations as the player would read them.
#pragma once

#include <array>
#include <ostream>

#include "engine/starter.h"

namespace periapsis {

class Transcript {
public:
    explicit Transcript(std::ostream& out) : out_(out) {}

    /// Prints what has become readable since the last look.
    void follow(const Starter& starter);
    /// Prints an answer that is about to be given, with those that stand beside it.
    void note_answer(const Starter& starter, Entry answer);
    void note(std::string_view remark);

private:
    struct Thread {
        std::size_t history_read = 0;
        Entry message_read = entry::none;  ///< Printed already, but not yet in the history.
    };

    void follow_thread(const Starter& starter, int who);
    void print(const Starter& starter, int who, std::string_view text);

    std::ostream& out_;
    std::array<Thread, persons> threads_;
    double cycle_ = 1;
    std::size_t knowledge_read_ = 0;
};

}  // namespace periapsis
