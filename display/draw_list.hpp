// What is on the stage, flattened for a renderer. Two equal lists look the same, so only a change is drawn.
#pragma once

#include "display/clip.hpp"

namespace tallowby::display {

struct DrawItem {
    std::shared_ptr<const Library> library;
    const Picture* picture = nullptr; ///< Either a picture of the library...
    const TextField* field = nullptr; ///< ...or `text` in the style of this field.
    std::string text;
    Matrix matrix; ///< To the stage, from the picture's pixels or from the text's anchor.
    double alpha = 1;
    Rect mask = stageBounds;
    std::optional<Glow> halo; ///< Set on an item that stands for the picture's glow, not for the picture.

    bool operator==(const DrawItem&) const = default;
};

/// From the bottom up.
using DrawList = std::vector<DrawItem>;

DrawList flatten(const Node& root);

/// The pictures that showing the clip's labelled frame afresh would bring, as far as the content tells before any
/// script has run: those on that frame that are not on every frame, each instance among them on its first frame,
/// leaving out what starts hidden or off the stage. Empty when there is no such frame. It changes nothing.
DrawList sketch(const Clip& clip, std::string_view label);

} // namespace tallowby::display
