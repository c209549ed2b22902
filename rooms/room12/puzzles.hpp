// The two puzzles of room 12 that go beyond the shared patterns.
#pragma once

#include "engine/puzzles.hpp"

namespace tallowby::rooms::room12 {

/// A counter, and two hands that must be let go on the two bearings, either way round.
engine::Step routeCompass(engine::Puzzle puzzle);

/// Nine signal flags, each to be matched with the sign below it. No sign may show twice.
engine::Step signalBoard(engine::Puzzle puzzle);

} // namespace tallowby::rooms::room12
