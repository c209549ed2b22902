/*
 * Ties the number of each built-in room to the function that makes its definition. `definitionOf`
 * calls that function at once, while `builtInRooms` wraps it in a callback that calls it on entry.
 * A new room needs both a declaration and a line in the table.
 */
#include "rooms/registry.hpp"

#include "engine/room.hpp"

namespace tallowby::rooms {

// Each is defined in its room's folder.
engine::RoomDefinition level1();
engine::RoomDefinition level2();
engine::RoomDefinition level3();
engine::RoomDefinition level4();
engine::RoomDefinition level5();
engine::RoomDefinition level6();
engine::RoomDefinition level7();
engine::RoomDefinition level8();
engine::RoomDefinition level9();
engine::RoomDefinition level10();
engine::RoomDefinition level11();
engine::RoomDefinition level12();
engine::RoomDefinition level13();
engine::RoomDefinition level14();
engine::RoomDefinition level15();

namespace {

/// The tables of a room are put together only when it is entered.
const std::map<int, engine::RoomDefinition (*)()> definitions{
    {1, level1},   {2, level2},   {3, level3},   {4, level4},   {5, level5},
    {6, level6},   {7, level7},   {8, level8},   {9, level9},   {10, level10},
    {11, level11}, {12, level12}, {13, level13}, {14, level14}, {15, level15},
};

} // namespace

engine::RoomDefinition definitionOf(int number) {
    return definitions.at(number)();
}

shell::RoomRegistry builtInRooms() {
    shell::RoomRegistry registry;
    // The callback copies the function pointer, so it depends on nothing from the loop.
    for (const auto& [number, define] : definitions)
        registry[number] = [define = define](const display::Clip& holder, auto content, shell::RoomHost& host) {
            // `define` runs on every entry, so entering a room twice builds its tables twice.
            return engine::Room::enter(holder, std::move(content),
                                       std::make_shared<const engine::RoomDefinition>(define()), host);
        };
    return registry;
}

} // namespace tallowby::rooms
