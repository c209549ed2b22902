// The lock of the painted box.
#pragma once

#include "engine/puzzles.hpp"

namespace tallowby::rooms::room07 {

/// Windows t1, t2..., each set by its own group of four buttons.
engine::Step windowGrid(engine::Goal goal, engine::Puzzle puzzle);

} // namespace tallowby::rooms::room07
