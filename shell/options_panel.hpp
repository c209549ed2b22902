// The panel that slides in over a room, and holds the room's clock and its taps while it is open.
#pragma once

#include "shell/links.hpp"
#include "shell/music.hpp"
#include "shell/room_visit.hpp"

namespace tallowby::shell {

/// It lives as long as one showing of the room host.
class OptionsPanel {
public:
    /// Wires the options button and the panel's controls.
    OptionsPanel(const display::Clip& shell, int room, RoomVisit& visit, Music& music, const Links& links);

private:
    void optionsFunc();
    void closeOptionsPanel();

    display::Clip panel_;
    display::Clip stopPanel_; ///< Keeps taps away from the room.
    RoomVisit& visit_;
};

} // namespace tallowby::shell
