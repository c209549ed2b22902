// The puzzles that only the signal box has.
#pragma once

#include "engine/puzzles.hpp"

namespace tallowby::rooms::room02 {

/// Five by five cells, which must show the junction anywhere and nothing else. The gate is tested only as the
/// cells are wired.
engine::Step junctionGrid(engine::Puzzle puzzle);

/// Four wagons to be dragged to the far ends of their sidings. The gate is tested only as they are wired.
engine::Step sliders(engine::Puzzle puzzle);

/// Four switches, each with an on and an off button.
engine::Step switches(engine::Puzzle puzzle);

} // namespace tallowby::rooms::room02
