// The puzzles that only the projection booth has.
#pragma once

#include "engine/puzzles.hpp"

namespace tallowby::rooms::room14 {

/// Three spindles, each of which takes any one reel after its own button has armed it.
engine::Step reelSpindles();
/// Set once spindle 1, 2 or 3 has its reel.
engine::Flag spindleFilled(int spindle);

/// A cross of nine letter tiles that must spell four words in turn.
engine::Step signLetters();

} // namespace tallowby::rooms::room14
