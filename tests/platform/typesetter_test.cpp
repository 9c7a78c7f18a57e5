/*
 * Checks line breaking with a typeface in which every character is equally wide, so that expected
 * lines can be counted by hand, and then compares measured with painted widths in the real
 * typeface.
 */
#include "platform/typesetter.h"

#include <gtest/gtest.h>

#include "platform/sdl/sdl_typeface.h"
#include "tests/support/screen_rig.h"

namespace periapsis {
namespace {

struct Monospace final : Typeface {
    double advance(char32_t /*character*/) const override { return 1; }
};

TEST(Typesetter, Wraps) {
    const Monospace typeface;
    Typesetter typesetter(typeface);
    // Each line ends in a bar and may hold six characters; # forces a break. In "сказал. Да" the
    // six letters fit but the full stop does not, so the last letter moves down with it.
    const std::pair<const char*, const char*> cases[] = {
        {"", "|"},
        {"ab cde fg ", "ab cde|fg|"},
        {"a##b", "a||b|"},
        {"да непроизносимо", "да|непрои|зносим|о|"},
        {"кто-нибудь", "кто-|нибудь|"},
        {"a bcde - f", "a|bcde -|f|"},
        {"a bcde — f", "a|bcde —|f|"},
        {"сказал. Да", "сказа|л. Да|"},
        {"abcdef?!", "abcde|f?!|"},
        {"сказал»!", "сказа|л»!|"},
        {"abcdef - g", "abcdef|- g|"},
    };
    for (const auto& [text, expected] : cases) {
        std::string lines;
        for (const Line& line : typesetter.lines(text, {1, 1}, 6)) lines += line.text + '|';
        EXPECT_EQ(lines, expected);
    }
    // The wider line is " ab ", four characters of size 2, which makes 8. Two breaks make three
    // lines of height 3, which is 9.
    EXPECT_EQ(typesetter.width(" ab #c", {2, 3}), 8) << "unwrapped, the spaces count";
    EXPECT_EQ(typesetter.height("##", {2, 3}), 9);
    EXPECT_EQ(typesetter.height("abc", {2, 3}, -20), 9)
        << "a box too narrow for a letter still ends";
}

// A line painted wider than measured would run out of the box it was wrapped for. The lower bound
// lets kerning take less than 3 percent.
TEST(Typesetter, ALineIsPaintedAsWideAsItWasMeasured) {
    const std::string line = "Съешь же ещё этих мягких булок, Taylor, да выпей чаю. WAVE away!";
    Typesetter typesetter(real_typeface());
    for (const int size : {13, 14, 15, 21, 30}) {
        const int painted = real_typeface().render(line, size).mask.size.width;
        const int measured = typesetter.width(line, {size, size});
        EXPECT_LE(painted, measured) << size;
        EXPECT_GT(painted, 0.97 * measured) << "more than kerning takes, at " << size;
    }
}

}  // namespace
}  // namespace periapsis
