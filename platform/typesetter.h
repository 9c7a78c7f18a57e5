// Measuring and wrapping text, the same way on every back end. "#" breaks a line.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace periapsis {

/// The one thing that a back end has to know about the game's typeface.
class Typeface {
public:
    virtual ~Typeface() = default;
    /// How far a character moves the pen, in ems.
    virtual double advance(char32_t character) const = 0;
};

/// The typeface at a size. All figures are scene pixels.
struct Font {
    int size = 0;
    int line_height = 0;
    int bearing = 0;  ///< Blank room that a wrapped line keeps at either end.
};

struct Line {
    std::string text;
    double width = 0;
};

class Typesetter {
public:
    /// As a width to wrap at: break only where the text says so, and keep every space.
    static constexpr double unwrapped = -1;

    explicit Typesetter(const Typeface& typeface) : typeface_(typeface) {}

    /// A word wider than the width is broken. The result is cached, and valid until the next call.
    const std::vector<Line>& lines(std::string_view text, Font font, double width = unwrapped);

    /// Of the widest line, rounded up.
    int width(std::string_view text, Font font);
    int height(std::string_view text, Font font, double width = unwrapped);

private:
    std::vector<Line> set(std::string_view text, Font font, double width);
    void wrap(std::string_view paragraph, Font font, double width, std::vector<Line>& lines);
    double measure(std::string_view line, Font font);
    double advance(char32_t character);

    const Typeface& typeface_;
    std::vector<double> advances_;  ///< By character; negative until the typeface has been asked.
    std::map<std::tuple<int, double, std::string>, std::vector<Line>> cache_;
};

}  // namespace periapsis
