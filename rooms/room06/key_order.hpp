// The keypad in the door.
#pragma once

#include "engine/puzzles.hpp"

namespace tallowby::rooms::room06 {

/// Twelve keys, of which s1 to s4 must be pressed in turn. The gate is tested at the last of them.
engine::Step keyOrder(engine::Puzzle puzzle);

} // namespace tallowby::rooms::room06
