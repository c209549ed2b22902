// The puzzle that only the tasting room has.
#pragma once

#include "engine/puzzles.hpp"

namespace tallowby::rooms::room03 {

/// One button steps a needle round its dial. Each time it reaches the next of the stops, that stop's mark lights
/// and the needle swings back. The gate is tested at the first stop.
engine::Step needleStops(std::vector<int> stops, engine::Puzzle puzzle);

} // namespace tallowby::rooms::room03
