// Turns expanded SVG into symbols, and into the drawings that will be their pictures.
#pragma once

#include "display/library.hpp"
#include "tools/bake/drawing.hpp"

namespace tallowby::bake {

struct Plan {
    /// As in a library, except that a picture layer holds the index of a drawing, and its matrix starts from the
    /// drawing's units. Where a picture lies in pixels is known only once it has been drawn.
    std::vector<display::Symbol> symbols;
    std::vector<Drawing> drawings;
};

/// Throws BakeError.
Plan compile(Expander& expander);

} // namespace tallowby::bake
