// Runs the game in a window, in real time.
#pragma once

#include "app/game.hpp"
#include "platform/window.hpp"

namespace tallowby::app {

/// Returns when the player has quit. It sleeps whenever nothing moves.
void runMainLoop(Game& game, platform::Window& window);

} // namespace tallowby::app
