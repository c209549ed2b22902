// Working the exploder's lever in room 15.
#pragma once

#include "tests/walkthroughs/player.hpp"

namespace tallowby::test {

/// Grips the lever, takes it to one contact, sweeps it to another and lets go.
void sweepLever(Player& player, int from, int to);

} // namespace tallowby::test
