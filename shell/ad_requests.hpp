// The shell's requests to the ad network. Nothing is loaded in advance: a request shows the ad that is ready, or
// else asks for one, which a later request will show.
#pragma once

#include "platform/ads.hpp"
#include "shell/settings.hpp"

namespace tallowby::shell {

class AdRequests {
public:
    AdRequests(platform::Ads& network, AdSettings units) : network_(network), units_(std::move(units)) {}

    void showBanner() { network_.showBanner(units_.bannerID); }
    /// Requests an interstitial.
    void interAdFun() { request(platform::AdKind::Interstitial, units_.fullID); }
    /// Counts a completed room, and requests a rewarded video for the first, the third, the fifth and so on.
    void videoAdFun();

private:
    void request(platform::AdKind kind, const std::string& unit);

    platform::Ads& network_;
    AdSettings units_;
    int videoCnt_ = 1;
};

} // namespace tallowby::shell
