// Every page that the shell can open in the browser.
#pragma once

#include "platform/browser.hpp"
#include "shell/settings.hpp"

namespace tallowby::shell {

class Links {
public:
    Links(platform::Browser& browser, LinkSettings addresses)
        : browser_(browser), addresses_(std::move(addresses)) {}

    /// The game's own store listing, where the player can rate it.
    void rateFun() const { browser_.open(addresses_.storeListing); }
    /// The maker's developer page in the store.
    void decorefun() const { browser_.open(addresses_.developerPage); }
    void storeSearch() const { browser_.open(addresses_.storeSearch); }
    void socialPage() const { browser_.open(addresses_.socialPage); }
    /// The store listing of one of the maker's other games, counting from 1.
    void linkAddFun(int game) const { openEntry(addresses_.otherGames, game); }
    /// The room's walkthrough video.
    void walkFun(int room) const { openEntry(addresses_.walkthroughs, room); }

private:
    void openEntry(const std::vector<std::string>& list, int number) const {
        if (number >= 1 && number <= std::ssize(list))
            browser_.open(list[static_cast<std::size_t>(number - 1)]);
    }

    platform::Browser& browser_;
    LinkSettings addresses_;
};

} // namespace tallowby::shell
