// The two puzzles of room 15 that go beyond the engine's patterns.
#pragma once

#include "engine/puzzles.hpp"

namespace tallowby::rooms::room15 {

/// A dial lock whose dials are the lamps l1, l2 ..., each stepped by its button s1, s2 ...
engine::Step lampLock(engine::Goal goal, engine::Puzzle puzzle);

/// The hand `big` is swept over the areas hit1 to hit7 and let go, then swept back and let go. The gate is tested
/// at the start of the outward sweep.
engine::Step sweepAndReturn(engine::Puzzle puzzle);

} // namespace tallowby::rooms::room15
