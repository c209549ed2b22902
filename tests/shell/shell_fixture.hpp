// The real shell and its content, with a bare stand-in for every room.
#pragma once

#include "tools/drive/driver.hpp"

#include <gmock/gmock.h>

namespace tallowby::shell {

class ShellTest : public testing::Test {
protected:
    ShellTest() { start(); }

    /// Starts the game anew, on the preloader.
    void start(std::optional<std::filesystem::path> data = std::nullopt);
    void goToTitle();
    /// Taps the room's button, which must be on the page in view, and waits until a built-in room is there.
    void choose(int room);
    void openOptions();
    /// What a room does when its exit opens.
    void completeRoom();
    /// Lets the oldest download finish.
    void deliverDownload();

    std::string screen() { return game->state().screen; }
    int seconds(int room) { return shell().progress().timeCount(room); }
    const Shell& shell() { return game->device().game().shell(); }
    platform::HeadlessAudio& audio() { return game->device().audio(); }
    platform::HeadlessAds& ads() { return game->device().ads(); }
    const std::vector<std::string>& opened() { return game->device().browser().opened; }

    struct Download {
        std::string address;
        std::function<void(const LoadedRoom&)> arrived;
    };

    std::optional<drive::Driver> game;
    RoomHost* host = nullptr; ///< As the latest room was given it.
    std::vector<Download> downloads;

private:
    RoomFactory stubRoom(bool startsClock);
};

} // namespace tallowby::shell
