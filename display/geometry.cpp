/*
 * Does the arithmetic on boxes and transforms. A Pose is the editable form of a Matrix:
 * Pose::from() splits one into position, rotation, scale and skew, and matrix() puts them together
 * again. Empty boxes are valid input, and united() and the box transform treat them apart.
 */
#include "display/geometry.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tallowby::display {

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

double bearing(Point from, Point to) {
    return std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi;
}

Rect Rect::intersected(const Rect& other) const {
    // Boxes that do not meet give a negative size, which empty() reports: spans of 0 to 10 and 20
    // to 30 give a width of -10.
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    return {left, top, std::min(x + w, other.x + other.w) - left, std::min(y + h, other.y + other.h) - top};
}

Rect Rect::united(const Rect& other) const {
    // Without this, a default box at 0, 0 would stretch the result to the origin.
    if (empty() || other.empty())
        return empty() ? other : *this;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(x + w, other.x + other.w) - left, std::max(y + h, other.y + other.h) - top};
}

Matrix Matrix::rotation(double degrees) {
    const double cosine = std::cos(radians(degrees));
    const double sine = std::sin(radians(degrees));
    return {cosine, sine, -sine, cosine, 0, 0};
}

Matrix Matrix::operator*(const Matrix& inner) const {
    const Point origin = (*this)(Point{inner.e, inner.f});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Rect Matrix::operator()(const Rect& box) const {
    if (box.empty())
        return {};
    const Point middle = (*this)(box.centre());
    // In a quarter turn a and d are 0 and b and c are 1 in size, so a box of 40 by 10 becomes 10
    // by 40.
    const double width = std::abs(a) * box.w + std::abs(c) * box.h;
    const double height = std::abs(b) * box.w + std::abs(d) * box.h;
    return {middle.x - width / 2, middle.y - height / 2, width, height};
}

std::optional<Matrix> Matrix::inverse() const {
    const double det = a * d - b * c;
    if (std::abs(det) < 1e-12)
        return std::nullopt;
    return Matrix{d / det, -b / det, -c / det, a / det, (c * f - d * e) / det, (b * e - a * f) / det};
}

Pose Pose::from(const Matrix& m) {
    const double angle = bearing({}, {m.a, m.b});
    // Turning the x axis back to the right leaves its length in a, so mirroring shows up in
    // scaleY: a = -1 and d = 1 give rotation 180, scaleX 1 and scaleY -1.
    const Matrix upright = Matrix::rotation(-angle) * m;
    return {.x = m.e,
            .y = m.f,
            .scaleX = upright.a,
            .scaleY = upright.d,
            .rotation = angle,
            .skew = upright.a == 0 ? 0 : upright.c / upright.a};
}

Matrix Pose::matrix() const {
    const Matrix upright{scaleX, 0, skew * scaleX, scaleY, 0, 0};
    Matrix m = rotation == 0 ? upright : Matrix::rotation(rotation) * upright;
    // Set last, so that the rotation does not turn the position.
    m.e = x;
    m.f = y;
    return m;
}

} // namespace tallowby::display
