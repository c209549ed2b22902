// The small notations used in attribute values. Each function throws std::invalid_argument on a malformed one.
#pragma once

#include "display/library.hpp"

namespace tallowby::bake {

/// The pieces between any of the separators, trimmed, without the empty ones.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t\r\n");
/// "a=1; b=two words" as pairs, or with other separators "a=1 b=2".
std::vector<std::pair<std::string, std::string>> parseAssignments(std::string_view text,
                                                                  std::string_view separators = ";");

double parseNumber(std::string_view text);
int parseFrame(std::string_view text);
/// "x y width height"
display::Rect parseBox(std::string_view text);
/// "1 3-5 9-"
display::FrameSet parseFrames(std::string_view text);
display::Matrix parseTransform(std::string_view text);
/// "1: x=0; 20: x=80 y=-10 rotate=15 ease". A value that a key leaves out stays as in the key before, and all
/// are relative to `placed`, in the coordinates of the groups around it, which are `outer`.
std::vector<display::Keyframe> parseMotion(std::string_view text, const display::Matrix& outer,
                                           const display::Matrix& placed);

std::string formatNumber(double number);
std::string formatTransform(const display::Matrix& matrix);

} // namespace tallowby::bake
