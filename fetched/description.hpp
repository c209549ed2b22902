// room.json: the rules of a fetched room, as data. docs/fetched-rooms.md gives the format.
#pragma once

#include "engine/definition.hpp"

#include <stop_token>

namespace tallowby::fetched {

inline constexpr const char* descriptionFile = "room.json";

/// Fills the engine's tables, and checks them against the layout so that no play of the room can fail.
/// Throws display::ContentError, also once `stop` has been requested. The result does not refer to the library.
engine::RoomDefinition readDescription(std::string_view json, const display::Library& library, int room,
                                       const std::stop_token& stop = {});

} // namespace tallowby::fetched
