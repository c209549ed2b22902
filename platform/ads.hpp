// An ad network. Every call returns at once, and nothing is ever reported back.
#pragma once

#include <string>
#include <vector>

namespace tallowby::platform {

/// The ads that fill the screen. One must be loaded before it can be shown.
enum class AdKind { Interstitial, Video };

class Ads {
public:
    virtual ~Ads() = default;

    /// Shows a 728×90 banner at the bottom centre, for good.
    virtual void showBanner(const std::string& unit) = 0;
    virtual bool ready(AdKind kind) const = 0;
    virtual void load(AdKind kind, const std::string& unit) = 0;
    virtual void show(AdKind kind) = 0;
};

/// The provider `none`, which never has an ad.
struct NoAds final : Ads {
    void showBanner(const std::string&) override {}
    bool ready(AdKind) const override { return false; }
    void load(AdKind, const std::string&) override {}
    void show(AdKind) override {}
};

/// Shows nothing, and remembers what it was asked.
struct HeadlessAds final : Ads {
    void showBanner(const std::string& unit) override { calls.push_back("banner " + unit); }
    bool ready(AdKind) const override { return stocked; }
    void load(AdKind kind, const std::string& unit) override { record("load", kind, " " + unit); }
    void show(AdKind kind) override { record("show", kind, ""); }

    /// Loads and showings together: each request ends in one or the other.
    int interstitialRequests() const { return interstitialRequests_; }

    bool stocked = false;           ///< Whether it claims to have ads ready.
    std::vector<std::string> calls; ///< Such as "banner UNIT", "load video UNIT" and "show interstitial".

private:
    void record(const std::string& verb, AdKind kind, const std::string& rest) {
        calls.push_back(verb + (kind == AdKind::Video ? " video" : " interstitial") + rest);
        interstitialRequests_ += kind == AdKind::Interstitial ? 1 : 0;
    }

    int interstitialRequests_ = 0;
};

} // namespace tallowby::platform
