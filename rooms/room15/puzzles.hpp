// The puzzle of room 15 that goes beyond the engine's patterns.
#pragma once

#include "engine/puzzles.hpp"

namespace tallowby::rooms::room15 {

/// The hand `big` is swept over the areas hit1 to hit7 and let go, then swept back and let go. The gate is tested
/// at the start of the outward sweep.
engine::Step sweepAndReturn(engine::Puzzle puzzle);

} // namespace tallowby::rooms::room15
