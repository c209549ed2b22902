// Points, boxes and transforms, in stage units with y growing downwards and angles in clockwise degrees.
#pragma once

#include <optional>

namespace tallowby::display {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    bool empty() const { return w <= 0 || h <= 0; }
    Point centre() const { return {x + w / 2, y + h / 2}; }
    bool contains(Point p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    bool overlaps(const Rect& other) const { return !intersected(other).empty(); }
    Rect intersected(const Rect& other) const;
    /// The smallest box around both. An empty box counts for nothing.
    Rect united(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

inline constexpr Rect stageBounds{0, 0, 1200, 675};

/// An affine transform, with the members in the order of SVG's `matrix(a b c d e f)`.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double e = 0;
    double f = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix rotation(double degrees);

    /// The transform that applies `inner` first and this one after it.
    Matrix operator*(const Matrix& inner) const;
    Point operator()(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    /// The upright box around the transformed box.
    Rect operator()(const Rect& box) const;
    /// Nothing when the transform flattens the plane, as a scale of 0 does.
    std::optional<Matrix> inverse() const;

    bool operator==(const Matrix&) const = default;
};

/// Where and how a clip stands in its parent: everything that code can set and tween.
struct Pose {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    double skew = 0; ///< Horizontal shear, kept so that any transform in the content survives.
    double alpha = 1;

    static Pose from(const Matrix& m);
    Matrix matrix() const;
};

double radians(double degrees);
/// The direction of `to` as seen from `from`: 0 is right, 90 is down, and the range is -180 to 180.
double bearing(Point from, Point to);

} // namespace tallowby::display
