// The real game and its content on a device that shows nothing, and remembers what it was asked to do.
#pragma once

#include "app/game.hpp"
#include "app/resources.hpp"

namespace tallowby::app {

struct HeadlessOptions {
    std::uint64_t seed = 1;
    std::optional<std::filesystem::path> data; ///< The folder of the progress file. Without one it stays in memory.
    shell::RoomRegistry rooms;
    std::optional<std::filesystem::path> settings; ///< Laid over the defaults. The user's own are never read.
    shell::ContentLoader content = loadPackage;
    shell::RoomFetcher fetchRoom; ///< In place of real downloads.
    fetched::Delivery delivery = fetched::Delivery::Awaited;
};

class HeadlessGame {
public:
    explicit HeadlessGame(HeadlessOptions options);

    Game& game() { return game_; }
    platform::HeadlessAudio& audio() { return audio_; }
    platform::HeadlessBrowser& browser() { return browser_; }
    platform::HeadlessAds& ads() { return ads_; }
    platform::Store& store() { return *store_; }

private:
    platform::HeadlessAudio audio_;
    platform::HeadlessBrowser browser_;
    platform::HeadlessAds ads_;
    std::unique_ptr<platform::Store> store_;
    shell::Settings settings_;
    fetched::Fetcher fetcher_;
    display::Stage stage_;
    Game game_;
};

} // namespace tallowby::app
