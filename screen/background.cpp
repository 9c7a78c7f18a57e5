/*
 * Decides where the particles behind the scene burst out. Each step() may let walk() move the
 * trails, one for each column of a grid of pitch-sized cells, with their heights in lparts_. Where
 * the layout has a terminal, it also lets speak() burst on both sides of each person at the height
 * payT_, which runs down the scene and starts over. The starter's partfix chooses how the trails
 * move, and walk() itself turns a finished sweep into wandering.
 */
#include "screen/background.h"

#include <algorithm>
#include <cmath>

#include "engine/moves.h"
#include "platform/text.h"
#include "screen/pictures.h"

namespace periapsis {
namespace {

constexpr int pitch = Glow::pitch;

/// How many cells of the grid it takes to reach that far.
int cells_to(double pixels) { return static_cast<int>(std::ceil(pixels / pitch)); }

// The letter ё has a test of its own because Unicode places it outside the run from а to я.
bool is_lower_case(char32_t letter) {
    return (letter >= U'a' && letter <= U'z') || (letter >= U'а' && letter <= U'я') ||
           letter == U'ё';
}

}  // namespace

ParticleKind particles_at_launch(int scene_height) {
    const int most_life = cells_to(scene_height / 2.0);
    return {spr_cube, most_life / 4, most_life};
}

// Reckons with the full height where the launch takes half, so the longest life is about twice as
// long.
ParticleKind particles_after_restart(int scene_height) {
    const int most_life = cells_to(scene_height);
    return {spr_cube, most_life / 3, most_life};
}

// From 0 to 1: two points for each exclamation mark and three for each capital right after
// another, shared among the letters. "Hey you!" has 2 points over 7 letters, about 0.29; "NO!" has
// 5 over 3, capped at 1. Whatever is neither lower case nor an exclamation mark counts as a
// capital.
double loudness(std::string_view text) {
    const std::string letters = replaced(text, " ", "");
    if (letters.empty() || is_notice(letters)) return 0;

    int score = 0;
    bool after_capital = false;
    for (const char32_t letter : characters(letters)) {
        const bool is_capital = letter != U'!' && !is_lower_case(letter);
        if (letter == U'!') score += 2;
        if (is_capital && after_capital) score += 3;
        after_capital = is_capital;
    }
    return std::min(1.0, static_cast<double>(score) / length(letters));
}

// Dividing whole numbers before multiplying puts pay0_ on the grid at or above posy0, while payT_
// is rounded to the next cell down.
Background::Background(const Layout& layout, Emitter emitter, std::uint32_t seed)
    : cs_e_cube_(emitter),
      random_(seed),
      height_(layout.scene.height),
      pay0_(static_cast<int>(layout.posy0) / pitch * pitch),
      payT_(cells_to(layout.yramk3) * pitch) {
    const int parts = cells_to(layout.scene.width);
    for (int column = 0; column < parts; ++column) {
        // Neighbouring columns start one cell apart, so the first row is jagged.
        lparts_.push_back(column % 2 == 0 ? pay0_ + pitch : pay0_);
    }
}

void Background::step(Starter& starter, const Layout& layout) {
    const bool waits = !offered_answers(starter, starter.markakt).empty();
    // Wandering goes on only while answers are on offer, and then in one step out of three; any
    // other drift moves at every step.
    if (starter.partfix != Drift::wander || (waits && patimer_ == 0)) walk(starter, layout);
    patimer_ = (patimer_ + 1) % 3;

    if (!layout.terminal) return;
    // Quarters of a whole number are exact in a double, so this holds at every fourth step,
    // without drifting off.
    if (std::fmod(payT_, pitch) == 0) {
        for (int who = 0; who < persons; ++who) speak(starter, layout, who);
    }
    payT_ += pitch / 4.0;
    if (payT_ > height_) payT_ = cells_to(layout.yramk3) * pitch;
}

void Background::walk(Starter& starter, const Layout& layout) {
    const Rect range = starter.partfix == Drift::sweep ? Rect::of(layout.scene)
                                                       : layout.conversation(starter.markakt);
    // The first column past the range. lparts_ covers just the width of the scene, so the range
    // must not reach beyond it.
    const int end = cells_to(range.x1);
    for (int column = cells_to(range.x0); column < end; ++column) {
        cs_e_cube_.burst(column * pitch, lparts_[column]);
        if (starter.partfix == Drift::wander) {
            wander(column, end);
        } else if ((lparts_[column] += 2 * pitch) > height_) {
            jump(column);
            // The first column to pass the bottom ends the sweep for all: those after it in this
            // loop already wander.
            if (starter.partfix == Drift::sweep) starter.partfix = Drift::wander;
        }
    }
}

void Background::wander(int column, int end) {
    // Up to 2 the trail rises a cell, from 3 to 5 it sinks one, 6 and 7 turn left, 8 and 9 turn
    // right, and anything higher only jumps.
    const int roll = random_.between(0, 10);
    if (roll <= 5) {
        lparts_[column] += roll <= 2 ? -pitch : pitch;
        return;
    }
    // A trail turns sideways by handing its row to a neighbour.
    const int neighbour = roll <= 7 ? column - 1 : column + 1;
    if (roll <= 9 && neighbour >= 0 && neighbour < end) lparts_[neighbour] = lparts_[column];
    jump(column);
}

void Background::jump(int column) {
    // The lower bound of 0 keeps the range valid when pay0_ lies below the scene's bottom edge.
    lparts_[column] = pay0_ + pitch * random_.between(0, std::max(cells_to(height_ - pay0_), 0));
}

void Background::speak(const Starter& starter, const Layout& layout, int who) {
    const Person& person = starter.tabmark[who];
    int spread = 0;  // In cells, to either side.
    if (person.is_shown() && person.is_alive()) {
        const Entry message = starter.tabakt[who].message();
        const double level = message == entry::none ? 0 : loudness(starter.tabtxt[message].text());
        // With sprwp at 150 and a level of 0.5, this is (10 - 4) * 0.5 = 3 cells, to which chance
        // adds a few. The arhat's spread ignores loudness.
        const int limit = static_cast<int>(std::ceil((std::floor(layout.sprwp / 15) - 4) * level));
        spread = who == person::arhat ? random_.between(1, 2) : limit + random_.between(0, 3);
    }

    const double centre = layout.cell(who, starter.markakt).centre().x;
    const int middle = static_cast<int>(std::lround(centre / pitch));
    for (const int side : {-1, 1}) {
        if (!person.is_shown() && random_.between(0, 6) != 0) continue;  // Mere static.
        // Starts at 1, so the middle stays free, and even a spread of 0 gives one burst on this
        // side.
        for (int cell = 1; cell <= 1 + spread; ++cell) {
            cs_e_cube_.burst((middle + side * cell) * pitch, static_cast<int>(payT_));
        }
    }
}

}  // namespace periapsis
