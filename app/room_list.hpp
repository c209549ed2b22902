// The one list of the game's rooms, made from the built-in rooms and the settings.
#pragma once

#include "shell/room_host.hpp"
#include "shell/room_list.hpp"
#include "shell/settings.hpp"

namespace tallowby::app {

/// Rooms 1 to the last that is built in or that the settings give an address for; those with an address are
/// fetched. A number that is neither stands for a built-in room that this game lacks. Every fetched room but the
/// last saves when it is scored. Throws shell::SettingsError for a built-in room that has an address too.
shell::RoomList listRooms(const shell::RoomRegistry& builtIn, const shell::Settings& settings);

} // namespace tallowby::app
