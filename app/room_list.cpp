/*
 * Merges the built-in rooms and the settings' addresses into one list without gaps, in which room
 * n has index n - 1.
 */
#include "app/room_list.hpp"

#include <string>

namespace tallowby::app {

shell::RoomList listRooms(const shell::RoomRegistry& builtIn, const shell::Settings& settings) {
    const auto& fetched = settings.roomAddresses;
    // Both maps are sorted by number, so the last key is the highest. If both are empty, `last` is
    // 0 and so is the length of the list.
    const int last =
        std::max(builtIn.empty() ? 0 : builtIn.rbegin()->first, fetched.empty() ? 0 : fetched.rbegin()->first);
    std::vector<shell::RoomFacts> rooms;
    for (int room = 1; room <= last; ++room) {
        const bool isFetched = fetched.contains(room);
        if (isFetched && builtIn.contains(room))
            throw shell::SettingsError("room " + std::to_string(room) + " is built in, and has an address too");
        // With rooms 1 and 2 built in and addresses for 3 and 4, only room 3 saves when scored.
        rooms.push_back({.fetched = isFetched, .savesWhenScored = isFetched && room < last});
    }
    return shell::RoomList(std::move(rooms));
}

} // namespace tallowby::app
