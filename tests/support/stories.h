// Stories for tests: the real one, and tiny ones written on the spot.
#pragma once

#include <initializer_list>
#include <string>

#include "engine/conversation.h"
#include "engine/story.h"

namespace periapsis {

const Story& real_story();

/// One entry of a tiny story. Its text is the same in both languages.
struct Sketch {
    Entry number;
    std::string speaker;  ///< "txt1", "but0"...
    std::string text;
    std::string link = {};
    std::string varset = {};
    int timer = 0;
    std::string brief = {};
};
Story tiny_story(std::initializer_list<Sketch> entries);

using Entries = std::vector<Entry>;
inline Entries filled(const Slots& slots) { return {slots.filled().begin(), slots.filled().end()}; }
Entries entries_of(const History& history);

}  // namespace periapsis
