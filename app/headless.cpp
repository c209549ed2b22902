#include "app/headless.hpp"

#include <iostream>

namespace tallowby::app {

HeadlessGame::HeadlessGame(HeadlessOptions options)
    : store_(options.data ? platform::openStore(*options.data, shell::storeName, std::cerr)
                          : std::make_unique<platform::MemoryStore>()),
      game_(stage_, settingsWith(options.settings),
            {.audio = audio_,
             .browser = browser_,
             .ads = ads_,
             .store = *store_,
             .content = std::move(options.content),
             .rooms = std::move(options.rooms),
             .fetchRoom = std::move(options.fetchRoom),
             .chance = nature::seededChance(options.seed)}) {}

} // namespace tallowby::app
