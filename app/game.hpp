// The whole game behind two calls: an input, and the passing of time. The window and the driver both run this.
#pragma once

#include "display/stage.hpp"
#include "platform/audio.hpp"
#include "platform/input.hpp"
#include "shell/room_host.hpp"

namespace tallowby::app {

struct GameStatus {
    std::string screen; ///< The shell's frame label, or its frame number as text.
    int room = 0;       ///< The number of the room on show, or 0.
    shell::RoomStatus inRoom;
};

class Game {
public:
    void handle(const platform::Input& input);
    /// Lets time pass, and delivers whatever has come in from outside meanwhile.
    void advance(display::Time elapsed);

    bool hasQuit() const;
    GameStatus status() const;
    display::Stage& stage();
};

} // namespace tallowby::app
