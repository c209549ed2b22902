// Three candles that share one flame.
#pragma once

#include "engine/script.hpp"

namespace tallowby::rooms::room11 {

/// The behaviour of a candle: the room's flags follow the flame.
engine::Step candle(int number);
/// Lets two taps exchange the candles' frames. The first tap is remembered from one showing to the next.
engine::Step candleSwap();

} // namespace tallowby::rooms::room11
