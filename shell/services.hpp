// All that the shell is given from outside: the device, the content and the rooms.
#pragma once

#include "platform/ads.hpp"
#include "platform/audio.hpp"
#include "platform/browser.hpp"
#include "platform/store.hpp"
#include "shell/room_host.hpp"
#include "shell/room_list.hpp"

namespace tallowby::shell {

/// Gives one of the game's own packages by its name, such as "shell" or "room05". Throws display::ContentError.
using ContentLoader = std::function<std::shared_ptr<const display::Library>(const std::string& name)>;

/// A room that is ready to be put into the room host.
struct LoadedRoom {
    RoomFactory create;
    std::shared_ptr<const display::Library> content;
};

/// Fetches the room at an address, and calls back on the game's thread once it has arrived; on any failure, never.
/// The download belongs to `visit`, and ends with that clip. It is safe to call back all the same.
using RoomFetcher = std::function<void(int room, const std::string& address, const display::Clip& visit,
                                       std::function<void(const LoadedRoom&)> arrived)>;

/// What is referred to must outlive the shell.
struct Services {
    platform::Audio& audio;
    platform::Browser& browser;
    platform::Ads& ads;
    platform::Store& store;
    ContentLoader content;
    RoomRegistry rooms;    ///< The built-in rooms.
    RoomList roomList;     ///< All of them: the built-in rooms and the fetched ones.
    RoomFetcher fetchRoom; ///< Without one, no fetched room ever arrives.
    chance::Chance chance;
};

} // namespace tallowby::shell
