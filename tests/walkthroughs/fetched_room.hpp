// The tables of a fetched room, for its walkthrough.
#pragma once

#include "engine/definition.hpp"
#include "fetched/room_package.hpp"

namespace tallowby::test {

/// Read from the signed package that the build has made, as the game reads it.
fetched::RoomPackage fetchedPackageOf(int room);
engine::RoomDefinition fetchedDefinitionOf(int room);
/// The number of the object that the room's description names so.
int fetchedObject(int room, std::string_view name);

} // namespace tallowby::test
