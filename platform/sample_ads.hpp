// The provider `sample`: stand-ins that show where and when real ads would appear.
#pragma once

#include "display/clip.hpp"
#include "platform/ads.hpp"

#include <memory>
#include <set>

namespace tallowby::platform {

class SampleAds final : public Ads {
public:
    /// `content` is the package made of content/ads. An ad rises above all else in `parent` when it is shown.
    SampleAds(const display::Clip& parent, std::shared_ptr<const display::Library> content);

    void showBanner(const std::string& unit) override;
    bool ready(AdKind kind) const override { return loaded_->contains(kind); }
    void load(AdKind kind, const std::string& unit) override;
    void show(AdKind kind) override;

private:
    display::Clip reveal(std::string_view name) const;

    display::Clip layer_;
    std::shared_ptr<std::set<AdKind>> loaded_ = std::make_shared<std::set<AdKind>>();
};

} // namespace tallowby::platform
