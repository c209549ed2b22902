// Everything that the player and the device can do to the game, as data.
#pragma once

#include "display/geometry.hpp"

namespace tallowby::platform {

struct Input {
    enum class Kind {
        Down,
        Move,
        Up,
        Leave, ///< The finger has lifted, or the mouse has left the window.
        Back,
        Background,
        Foreground,
        Quit
    };

    Kind kind;
    display::Point at; ///< On the stage, for Down, Move and Up.
};

} // namespace tallowby::platform
