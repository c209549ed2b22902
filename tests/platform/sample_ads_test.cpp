/*
 * Drives the sample ads over a running game, and checks that a shown interstitial or video keeps
 * play_btn out of reach until it is closed or has run out, while a banner leaves as many controls
 * to tap as before.
 */
#include "platform/sample_ads.hpp"

#include "tools/drive/driver.hpp"

#include <gtest/gtest.h>

namespace tallowby::platform {
namespace {

using namespace std::chrono_literals;

struct SampleProvider : testing::Test {
    SampleProvider() { game.wait(5s); }

    void loadAndShow(AdKind kind) {
        ads.load(kind, "unit");
        EXPECT_FALSE(ads.ready(kind));
        game.wait(1s);
        EXPECT_TRUE(ads.ready(kind));
        ads.show(kind);
        EXPECT_FALSE(ads.ready(kind));
        EXPECT_FALSE(game.reach("play_btn"));
    }

    drive::Driver game{{}};
    // Declared after game because it is built on the root of that stage; members are destroyed in
    // reverse, so the ads go first.
    SampleAds ads{game.stage().root(), app::loadPackage("ads")};
};

TEST_F(SampleProvider, TheBannerLeavesEveryControlOfTheTitleInReach) {
    const std::size_t controls = game.taps().size();
    ads.showBanner("unit");
    EXPECT_TRUE(game.find("ads.banner").inSight());
    EXPECT_EQ(game.taps().size(), controls);
}

TEST_F(SampleProvider, AnInterstitialCoversTheGameUntilItIsClosed) {
    loadAndShow(AdKind::Interstitial);
    game.tap("interstitial.close");
    EXPECT_TRUE(game.reach("play_btn"));
}

TEST_F(SampleProvider, EachVideoEndsByItself) {
    // The second round shows that a video which ended by itself can be loaded again.
    for (int showing = 0; showing < 2; ++showing) {
        loadAndShow(AdKind::Video);
        game.wait(3s);
        EXPECT_TRUE(game.reach("play_btn"));
    }
}

} // namespace
} // namespace tallowby::platform
