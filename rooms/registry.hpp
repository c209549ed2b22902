// The built-in rooms.
#pragma once

#include "engine/definition.hpp"
#include "shell/room_host.hpp"

namespace tallowby::rooms {

shell::RoomRegistry builtInRooms();
/// Throws std::out_of_range for a number that is no built-in room.
engine::RoomDefinition definitionOf(int number);

} // namespace tallowby::rooms
