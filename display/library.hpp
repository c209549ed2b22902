// Baked content as plain data: the symbols that clips are made from, and the pictures they show.
#pragma once

#include "display/geometry.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tallowby::display {

/// The content is damaged, or lacks something that the code requires of it.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr int maxFrames = 1000;
/// Pictures are baked at this many pixels to the stage unit.
inline constexpr double pixelsPerUnit = 1.6;

/// The frames of its parent on which something stands. By default, all of them.
struct FrameSet {
    struct Range {
        int first = 1;
        int last = maxFrames;

        bool operator==(const Range&) const = default;
    };
    std::vector<Range> ranges{Range{}};

    bool contains(int frame) const;
    bool operator==(const FrameSet&) const = default;
};

struct Picture {
    std::string file;
    int width = 0;
    int height = 0;
    bool opaque = false;
    Rect solid; ///< In pixels, the box that takes taps: the picture without its soft shadows.
};

enum class Font { Lato, Garamond };
enum class Align { Start, Middle, End };

/// Text that code can change. The clip's origin is its anchor on the baseline.
struct TextField {
    std::string text;
    Font font = Font::Lato;
    double size = 16;
    std::uint32_t colour = 0; ///< 0xRRGGBB
    Align align = Align::Start;
};

/// A pose that an instance takes on one frame of its parent. Frames between two keys are interpolated.
struct Keyframe {
    int frame = 1;
    Pose pose;
    bool eased = false; ///< The way to this key starts and ends gently.
};

struct PicturePlacement {
    std::size_t picture = 0;
    Matrix matrix; ///< From the picture's pixels to the parent's coordinates.
};

struct InstancePlacement {
    std::size_t symbol = 0;
    std::string name;
    Pose pose;
    bool hidden = false;
    bool inert = false; ///< A display copy: neither it nor anything in it takes input.
    std::vector<Keyframe> motion;
};

/// One layer of a symbol. It holds either a picture or an instance.
struct Placement {
    FrameSet frames;
    std::optional<PicturePlacement> picture;
    std::optional<InstancePlacement> instance;
};

struct Symbol {
    std::string className; ///< Binds the clip to a behaviour; empty for none.
    int frameCount = 1;
    std::map<std::string, int, std::less<>> labels;
    std::vector<int> stops; ///< Frames on which playing ends.
    bool loops = false;
    bool blocks = false;        ///< Swallows taps although it has no handler.
    std::vector<Rect> hitBoxes; ///< Take the place of its pictures as its shape.
    std::optional<Rect> mask;
    std::optional<TextField> field;
    std::vector<Placement> layers; ///< From the bottom up.
};

/// One package of content. A symbol holds only symbols that come before it, and the last one is the root.
struct Library {
    std::vector<Picture> pictures;
    std::vector<Symbol> symbols;
    /// The encoded bytes of one of the pictures. May throw ContentError.
    std::function<std::string(const Picture&)> readPicture;

    const Symbol& root() const { return symbols.back(); }
};

/// Reads a baked layout and checks it well enough that any clip of it is safe to build and draw.
/// Throws ContentError. The caller supplies `readPicture`.
Library parseLayout(std::string_view json);
std::string writeLayout(const Library& library);

} // namespace tallowby::display
