/*
 * Plays clips from a content package in the place of ads, all inside one layer added to the
 * parent. Loading marks a kind as ready after a short delay, and showing uses up that mark and
 * reveals the clip. The interstitial hides when its close button is clicked, the video at its last
 * frame.
 */
#include "platform/sample_ads.hpp"

namespace tallowby::platform {

using namespace std::chrono_literals;
using display::Clip;

namespace {

constexpr display::Time loadTime = 500ms;

} // namespace

SampleAds::SampleAds(const Clip& parent, std::shared_ptr<const display::Library> content)
    : layer_(parent.add(std::move(content), {}, "ads")) {
    const Clip interstitial = layer_["interstitial"];
    interstitial["close"].onClick([interstitial] { interstitial.hide(); });
    const Clip video = layer_["video"];
    video.onFrame(video.frameCount(), [video] { video.hide(); });
}

void SampleAds::showBanner(const std::string&) {
    reveal("banner");
}

void SampleAds::load(AdKind kind, const std::string&) {
    // The layer, and with it the delay, may outlast this object.
    layer_.after(loadTime, [loaded = loaded_, kind] { loaded->insert(kind); });
}

void SampleAds::show(AdKind kind) {
    // Loads of one kind that finish before a showing count once, as the set holds each kind once.
    if (loaded_->erase(kind) == 0)
        return;
    if (kind == AdKind::Video)
        reveal("video").playFrom(1);
    else
        reveal("interstitial");
}

Clip SampleAds::reveal(std::string_view name) const {
    layer_.raiseToTop();
    Clip ad = layer_[name];
    ad.show();
    return ad;
}

} // namespace tallowby::platform
