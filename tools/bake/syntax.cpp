/*
 * Turns attribute text into numbers, frames, boxes, matrices and keyframes, and writes numbers and
 * matrices back as text. The parsers are layered: split() cuts and trims the pieces,
 * parseNumbers() reads them, and the parsers for single values, transforms and motions build on
 * both. Malformed text ends in reject(), whose exception quotes the offending part but knows no
 * file or line, so a caller that wants a position has to add it.
 */
#include "tools/bake/syntax.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tallowby::bake {

using display::Matrix;

namespace {

constexpr std::string_view blanks = " \t\r\n";

// Being noreturn, it can end a function such as transformStep() that has no value to give for bad
// input.
[[noreturn]] void reject(std::string_view text, const std::string& expected) {
    throw std::invalid_argument("\"" + std::string(text) + "\" is not " + expected);
}

std::string trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(blanks);
    return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

/// As in SVG, a minus sign may start a number without a space before it.
std::vector<double> parseNumbers(std::string_view text) {
    std::vector<double> numbers;
    for (const std::string& word : split(text, " ,\t\r\n")) {
        const char* end = word.data() + word.size();
        // Reads on from where the last number stopped, so "10-5" gives 10 and -5. Blank text gives
        // an empty list, which the callers reject by its size.
        for (const char* next = word.data(); next != end;) {
            const auto result = std::from_chars(next, end, numbers.emplace_back());
            if (result.ec != std::errc())
                reject(text, "a number, or a list of them");
            next = result.ptr;
        }
    }
    return numbers;
}

Matrix transformStep(const std::string& name, const std::vector<double>& n) {
    if (name == "translate" && (n.size() == 1 || n.size() == 2))
        return Matrix::translation(n[0], n.size() == 2 ? n[1] : 0);
    // With a single number, front() and back() are the same element, so both axes get the same
    // scale.
    if (name == "scale" && (n.size() == 1 || n.size() == 2))
        return Matrix::scaling(n.front(), n.back());
    if (name == "rotate" && n.size() == 1)
        return Matrix::rotation(n[0]);
    // The rightmost factor acts first: the pivot moves to the origin, the turn happens there, and
    // the pivot moves back.
    if (name == "rotate" && n.size() == 3)
        return Matrix::translation(n[1], n[2]) * Matrix::rotation(n[0]) * Matrix::translation(-n[1], -n[2]);
    // Both skews set one field and rely on the others defaulting to those of the identity.
    if (name == "skewX" && n.size() == 1)
        return {.c = std::tan(display::radians(n[0]))};
    if (name == "skewY" && n.size() == 1)
        return {.b = std::tan(display::radians(n[0]))};
    if (name == "matrix" && n.size() == 6)
        return {n[0], n[1], n[2], n[3], n[4], n[5]};
    reject(name, "a transform with that many numbers");
}

// Sets only the named field, so the rest of the offset survives from earlier keys. Within a key
// the later word wins: "scale=2 scale-x=3" gives 3 across and 2 down.
void applyKey(display::Pose& offset, const std::string& name, double value) {
    if (name == "x")
        offset.x = value;
    else if (name == "y")
        offset.y = value;
    else if (name == "rotate")
        offset.rotation = value;
    else if (name == "scale")
        offset.scaleX = offset.scaleY = value;
    else if (name == "scale-x")
        offset.scaleX = value;
    else if (name == "scale-y")
        offset.scaleY = value;
    else if (name == "alpha")
        offset.alpha = value;
    else
        reject(name, "one of x, y, rotate, scale, scale-x, scale-y, alpha and ease");
}

} // namespace

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        const std::size_t length = std::min(text.find_first_of(separators), text.size());
        if (std::string piece = trimmed(text.substr(0, length)); !piece.empty())
            pieces.push_back(std::move(piece));
        // The last piece has no separator after it, so the length to remove is capped at what is
        // left.
        text.remove_prefix(std::min(length + 1, text.size()));
    }
    return pieces;
}

std::vector<std::pair<std::string, std::string>> parseAssignments(std::string_view text,
                                                                  std::string_view separators) {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const std::string& piece : split(text, separators)) {
        // Only the first sign divides the piece: "a=b=c" is the name a with the value "b=c".
        const std::size_t sign = piece.find('=');
        if (sign == std::string::npos)
            reject(piece, "of the form name=value");
        pairs.emplace_back(trimmed(piece.substr(0, sign)), trimmed(piece.substr(sign + 1)));
    }
    return pairs;
}

double parseNumber(std::string_view text) {
    const std::vector<double> numbers = parseNumbers(text);
    if (numbers.size() != 1)
        reject(text, "a number");
    return numbers[0];
}

int parseFrame(std::string_view text) {
    const double frame = parseNumber(text);
    // The range is checked before the cast to int. A NaN passes the first two tests but fails the
    // third, as it equals nothing.
    if (frame < 1 || frame > display::maxFrames || frame != std::floor(frame))
        reject(text, "a frame number");
    return static_cast<int>(frame);
}

display::Rect parseBox(std::string_view text) {
    const std::vector<double> n = parseNumbers(text);
    if (n.size() != 4 || n[2] <= 0 || n[3] <= 0)
        reject(text, "a box: x y width height");
    return {n[0], n[1], n[2], n[3]};
}

display::FrameSet parseFrames(std::string_view text) {
    display::FrameSet frames{.ranges = {}};
    for (const std::string& range : split(text, " ,")) {
        const std::vector<std::string> ends = split(range, "-");
        // A leading minus has to be refused here, because split() would drop the empty start and
        // read "-5" as the single frame 5.
        if (ends.empty() || ends.size() > 2 || range.starts_with('-'))
            reject(range, "a range of frames");
        // "4" has one end, which serves as both front and back, giving 4 to 4. "9-" also has one
        // end, but its trailing minus opens the range up to maxFrames.
        frames.ranges.push_back(
            {parseFrame(ends.front()), range.ends_with('-') ? display::maxFrames : parseFrame(ends.back())});
    }
    return frames;
}

Matrix parseTransform(std::string_view text) {
    Matrix matrix;
    for (const std::string& step : split(text, ")")) {
        // Cutting at ")" leaves any comma between two steps at the start of the next piece, where
        // it is removed.
        const std::vector<std::string> halves = split(step.starts_with(',') ? step.substr(1) : step, "(");
        if (halves.size() != 2)
            reject(text, "a transform");
        // Multiplying on the right makes the last step act on a point first, as in SVG:
        // "translate(10) scale(2)" takes x = 3 to 6, then to 16.
        matrix = matrix * transformStep(halves[0], parseNumbers(halves[1]));
    }
    return matrix;
}

std::vector<display::Keyframe> parseMotion(std::string_view text, const Matrix& outer, const Matrix& placed) {
    const display::Pose base = display::Pose::from(outer * placed);
    std::vector<display::Keyframe> keys;
    // Lives outside the loop so that values carry over: after "1: x=5; 9: y=2", frame 9 still has
    // x at 5. The ease flag belongs to one key and does not carry over.
    display::Pose offset;
    for (const std::string& key : split(text, ";")) {
        const std::vector<std::string> words = split(key, ": \t\r\n");
        display::Keyframe next{.frame = parseFrame(words.empty() ? key : words[0]), .pose = base};
        // Frames must strictly increase, so a repeated frame is rejected too.
        if (!keys.empty() && keys.back().frame >= next.frame)
            reject(text, "in the order of its frames");
        for (std::size_t i = 1; i < words.size(); ++i) {
            if (words[i] == "ease")
                next.eased = true;
            else
                for (const auto& [name, value] : parseAssignments(words[i]))
                    applyKey(offset, name, parseNumber(value));
        }
        // The offset is added before `outer` is applied, so it is scaled and turned by the groups
        // around but not by `placed` itself. If `outer` only doubles and placed.e is 10, x=5 ends
        // up at 30.
        const display::Point position = outer(display::Point{placed.e + offset.x, placed.f + offset.y});
        next.pose.x = position.x;
        next.pose.y = position.y;
        next.pose.rotation += offset.rotation;
        next.pose.scaleX *= offset.scaleX;
        next.pose.scaleY *= offset.scaleY;
        // Unlike rotation, which adds, and scale, which multiplies, alpha replaces the value in
        // the base pose.
        next.pose.alpha = offset.alpha;
        keys.push_back(next);
    }
    return keys;
}

std::string formatNumber(double number) {
    // Fixed notation writes large values out in full: the largest double takes 309 digits, so a
    // short buffer would not do.
    char digits[400];
    // Adding zero turns a negative zero into a plain one.
    const double rounded = std::round(number * 1e5) / 1e5 + 0.0;
    // Without a precision, to_chars gives the shortest digits that read back the same, so 2.0
    // becomes "2" and 1.234567, once rounded, "1.23457".
    return {digits, std::to_chars(digits, std::end(digits), rounded, std::chars_format::fixed).ptr};
}

std::string formatTransform(const Matrix& m) {
    std::string text = "matrix(";
    for (const double number : {m.a, m.b, m.c, m.d, m.e, m.f})
        text += formatNumber(number) + " ";
    // Overwrites the blank after the last number, giving "matrix(1 0 0 1 5 0)", which
    // parseTransform() can read back.
    text.back() = ')';
    return text;
}

} // namespace tallowby::bake
