// The laser that mixes the light of the three gems.
#pragma once

#include "engine/puzzles.hpp"

namespace tallowby::rooms::room01 {

/// Buttons s1 to s3, pressed from left to right in pairs or all three. It has no solved state: each mixture that it
/// shows sets a flag. It takes input only if the gate holds when it is created.
engine::Step laser(engine::Condition gate);

} // namespace tallowby::rooms::room01
