// The whole game behind two calls: an input, and the passing of time. The window and the driver both run this.
#pragma once

#include "display/stage.hpp"
#include "fetched/fetcher.hpp"
#include "platform/input.hpp"
#include "shell/shell.hpp"

namespace tallowby::app {

struct GameStatus {
    std::string screen; ///< The shell's frame label, or its frame number as text.
    int room = 0;       ///< The number of the room on show, or 0.
    shell::RoomStatus inRoom;
};

class Game {
public:
    /// Puts the shell on the stage. The stage, and the fetcher whose rooms `advance` delivers, must outlive the
    /// game.
    Game(display::Stage& stage, fetched::Fetcher& fetcher, const shell::Settings& settings,
         shell::Services services);

    void handle(const platform::Input& input);
    /// Lets time pass, and delivers whatever has come in from outside meanwhile.
    void advance(display::Time elapsed);

    bool hasQuit() const { return shell_.hasQuit(); }
    GameStatus status() const;
    /// The pictures of each view that one tap may bring next, the likeliest first.
    std::vector<display::DrawList> lookAhead() const;
    display::Stage& stage() { return stage_; }
    const shell::Shell& shell() const { return shell_; }

private:
    display::Stage& stage_;
    fetched::Fetcher& fetcher_;
    tallowby::shell::Shell shell_;
};

} // namespace tallowby::app
