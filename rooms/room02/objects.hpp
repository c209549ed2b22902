// The objects of room 2, the signal box. The first five open an inspection panel; the last two are stacks of four.
#pragma once

#include "engine/script.hpp"

namespace tallowby::rooms::room02 {

enum Object {
    FuseCrate = 1,
    ShuntingOrder,
    TrackPlan,
    Mitten,
    DispatchCase,
    DeskKey,
    CarriageKey,
    IceScraper,
    Tablet,
    Cutters,
    Screwdriver,
    KeyToken,
    Crank,
    Crowbar,
    CornerPlates,
    Fuses
};

inline constexpr engine::Family plateTaken{"g"}; ///< Pieces 12 to 15.
inline constexpr engine::Family fuseTaken{"gg"}; ///< Pieces 13 to 16.

} // namespace tallowby::rooms::room02
