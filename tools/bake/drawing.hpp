// One picture's worth of SVG, cut out of a view as a document of its own.
#pragma once

#include "display/library.hpp"
#include "tools/bake/expander.hpp"

namespace tallowby::bake {

using display::pixelsPerUnit;

/// Everything that decides a picture's pixels, and so the key under which it is cached.
struct Drawing {
    std::string svg;
    std::string light;    ///< A document to lay over it, or nothing.
    display::Rect region; ///< In the document's units. Whatever lies outside is cut off.
    std::string where;
};

/// An element with the groups that it stands in, the outermost first and itself last.
using Lineage = std::vector<const Element*>;

/// The elements as they stand in their view, with the definitions that they need and no others.
std::string inPlace(const std::vector<Lineage>& elements, Expander& expander);
/// The elements about the origin of their instance, turned and sized by `shape`. Of the groups around the
/// instance only inherited style remains, so that equal things in different places give equal documents.
std::string aboutOrigin(const std::vector<Lineage>& elements, const Element& instance, const display::Matrix& shape,
                        Expander& expander);

/// The document with its view box set to the region.
std::string framed(const std::string& svg, const display::Rect& region);

} // namespace tallowby::bake
