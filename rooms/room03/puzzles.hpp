// The two puzzles that only the tasting room has.
#pragma once

#include "engine/puzzles.hpp"

namespace tallowby::rooms::room03 {

/// One button steps a needle round its dial. Each time it reaches the next of the stops, that stop's mark lights
/// and the needle swings back. The gate is tested at the first stop.
engine::Step needleStops(std::vector<int> stops, engine::Puzzle puzzle);

/// Studs to be turned from the first to the last; a wrong one turns them all back. While the gate does not hold
/// they do not move.
engine::Step studOrder(int studs, engine::Puzzle puzzle);

} // namespace tallowby::rooms::room03
