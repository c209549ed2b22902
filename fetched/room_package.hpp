// A fetched room as it travels: a signature, and then an ordinary package that also holds room.json.
#pragma once

#include "engine/definition.hpp"

#include <stop_token>

namespace tallowby::fetched {

/// The signature covers the room's number too, so that one room's package cannot stand in for another's.
std::string seal(std::string_view archive, int room, std::string_view privateKey);
/// Gives the archive back, having looked at nothing in it. Throws display::ContentError if the signature is wrong.
std::string unseal(std::string package, int room, std::string_view publicKey);

struct RoomPackage {
    std::shared_ptr<const display::Library> content;
    std::shared_ptr<const engine::RoomDefinition> definition;
};

/// Checks all of it, every picture included, so that a room which has been read cannot fail later. That is too slow
/// for the game's thread. Throws display::ContentError, also when it is stopped.
RoomPackage readRoom(std::string archive, int room, const std::stop_token& stop = {});

} // namespace tallowby::fetched
