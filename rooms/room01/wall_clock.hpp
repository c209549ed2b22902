// The clock whose hands are dragged to the alarm's time.
#pragma once

#include "engine/puzzles.hpp"

namespace tallowby::rooms::room01 {

/// A hand counts when it is let go on its mark while the gate holds, and until it is pressed again. Unlike those of
/// `dragHands`, a hand that is only tapped follows the pointer until the next drag ends.
engine::Step wallClock(engine::Puzzle puzzle);

} // namespace tallowby::rooms::room01
