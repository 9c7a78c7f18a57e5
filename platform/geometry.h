// Points, sizes and boxes. The y axis points down.
#pragma once

namespace periapsis {

// Small values for placing things in a scene and testing what a point hits. Points and boxes use
// doubles, so halves survive, while sizes are whole numbers. The functions return new values and
// change nothing in place. A box is not normalised: with x1 below x0 its width is negative and it
// contains no point.
struct Point {
    double x = 0;
    double y = 0;

    Point moved(double dx, double dy) const { return {x + dx, y + dy}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    double x0 = 0;
    double y0 = 0;
    double x1 = 0;
    double y1 = 0;

    // A box 4 wide and 2 high around (10, 10) runs from (8, 9) to (12, 11).
    static Rect around(Point centre, double width, double height) {
        return {centre.x - width / 2, centre.y - height / 2, centre.x + width / 2,
                centre.y + height / 2};
    }
    static Rect of(Size size) {
        return {0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
    }

    double width() const { return x1 - x0; }
    double height() const { return y1 - y0; }
    Point centre() const { return {(x0 + x1) / 2, (y0 + y1) / 2}; }
    // The margin goes on every side, so 3 turns a width of 10 into 16; a negative one shrinks the
    // box.
    Rect grown(double margin) const { return {x0 - margin, y0 - margin, x1 + margin, y1 + margin}; }
    /// The edges themselves do not count.
    bool contains(Point point) const {
        return point.x > x0 && point.x < x1 && point.y > y0 && point.y < y1;
    }

    bool operator==(const Rect&) const = default;
};

}  // namespace periapsis
