/*
 * Filters addresses in `open` before the derived class's `launch` sees them.
 */
#include "platform/browser.hpp"

#include <SDL.h>

#include <algorithm>

namespace tallowby::platform {

void Browser::open(const std::string& address) {
    const bool onTheWeb = address.starts_with("http://") || address.starts_with("https://");
    // Taken as unsigned, the bytes of UTF-8 letters are not mistaken for control characters.
    const auto spaceOrControl = [](unsigned char c) { return c <= ' '; };
    if (onTheWeb && std::ranges::none_of(address, spaceOrControl))
        launch(address);
}

void SystemBrowser::launch(const std::string& address) {
    SDL_OpenURL(address.c_str());
}

} // namespace tallowby::platform
