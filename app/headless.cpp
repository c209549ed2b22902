/*
 * Builds the game over recording devices in the order the header declares the members: the fetcher
 * needs the loaded settings for its key, and the game refers to everything before it.
 */
#include "app/headless.hpp"

#include <iostream>

namespace tallowby::app {

// A given `fetchRoom` takes the place of the fetcher's service, but the fetcher is still made,
// because the game delivers from it on every advance.
HeadlessGame::HeadlessGame(HeadlessOptions options)
    : store_(options.data ? platform::openStore(*options.data, shell::storeName, std::cerr)
                          : std::make_unique<platform::MemoryStore>()),
      settings_(settingsWith(options.settings)), fetcher_(settings_.publicKey, std::cerr, options.delivery),
      game_(stage_, fetcher_, settings_,
            {.audio = audio_,
             .browser = browser_,
             .ads = ads_,
             .store = *store_,
             .content = std::move(options.content),
             .rooms = std::move(options.rooms),
             .fetchRoom = options.fetchRoom ? std::move(options.fetchRoom) : fetcher_.service(),
             .chance = chance::seededChance(options.seed)}) {}

} // namespace tallowby::app
