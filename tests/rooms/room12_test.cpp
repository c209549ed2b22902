/*
 * Plays room 12 and checks its compass, tile picture, satchel, reagent, signal board and frozen
 * door. The compass helpers turn bearings into drag targets around the hub and return without
 * waiting, so tests can leave the view or open the map before the cupboard responds. Other tests
 * repeat one action in a loop and check the state between repeats, where the last round is
 * expected to differ.
 */
#include "rooms/room12/objects.hpp"
#include "tests/walkthroughs/player.hpp"

#include <gtest/gtest.h>

namespace tallowby::test {
namespace {

using namespace rooms::room12;
using display::numbered;

// Bearings are offsets from the compass hub. Stage y grows downwards, so north is negative.
constexpr display::Point northEast{100, -100};
constexpr display::Point west{-100, 0};
constexpr display::Point northWest{-100, -100};

void point(Player& player, const std::string& grip, display::Point bearing) {
    // The hub is read from the clip, so the drag follows it if the layout moves: with a hub at
    // (400, 300), west ends at (300, 300).
    const display::Point hub = player.clip("solu2i").position();
    player.drag(grip, {{hub.x + bearing.x, hub.y + bearing.y}});
}

void setCompass(Player& player, display::Point big, display::Point small) {
    player.goTo("zoom8");
    player.turnTo("solu2i.s1", 9);
    point(player, "big.hit", big);
    point(player, "small.kit", small);
}

TEST(Room12, TheCompassNeedsTheMapAndBothBearingsEitherWayRound) {
    Player player(12);
    setCompass(player, west, northEast);
    player.wait(1s);
    EXPECT_FALSE(player.has(compassCupboardOpen));

    player.playUntil(mapUnfolded);
    // Only the big hand is wrong here, so correcting it alone must open the cupboard. The next
    // test gives the two bearings to the opposite hands, which has to work as well.
    setCompass(player, northWest, northEast);
    player.wait(1s);
    EXPECT_FALSE(player.has(compassCupboardOpen));
    point(player, "big.hit", west);
    player.wait(1s);
    EXPECT_TRUE(player.driver.reach("thing10"));
}

TEST(Room12, TheCompassOpensEvenIfThePlayerTurnsAwayAtOnce) {
    Player player(12);
    player.playUntil(mapUnfolded);
    setCompass(player, northEast, west);
    // Leaves the view with no wait after the last hand is set, so the result has to arrive while
    // other views are shown.
    player.tap("back_btn");
    player.tap("hit7");
    player.tap("zss4");
    player.wait(1s);
    EXPECT_TRUE(player.has(compassCupboardOpen));
    EXPECT_FALSE(player.holds(Map));
}

// The tiles refuse their picture until the rubbing is made, so until then they must not show it.
TEST(Room12, TheTilePictureIsRimedOverUntilTheRubbingIsMade) {
    Player player(12);
    player.goTo("zoom7");
    EXPECT_TRUE(player.clip("frost").visible());
    player.playUntil(boardRubbed);
    player.goTo("zoom7");
    EXPECT_FALSE(player.clip("frost").visible());
}

// The easel stands right behind the desk's close-ups: an open one must take every tap drawn over it.
TEST(Room12, TheSatchelsCloseUpTakesTheTapsOverTheEasel) {
    Player player(12);
    player.goTo("zoom10");
    player.tap("thing1");
    player.select(Satchel);
    // Lets the close-up finish opening, so that the taps below land on it and not on the easel.
    player.settle();
    ASSERT_EQ(player.status().panel, 1);
    for (const display::Point at : {display::Point{500, 452}, display::Point{615, 340}}) {
        player.driver.tap(at);
        player.settle();
        EXPECT_EQ(player.status().view, "zoom10");
        EXPECT_EQ(player.status().panel, 1);
        EXPECT_EQ(player.look(Satchel).frame(), 2);
    }
}

TEST(Room12, AMapFreedInItsOpenPanelDoesNotComeBack) {
    Player player(12);
    player.playUntil(mapUnfolded);
    setCompass(player, northEast, west);
    player.select(Map);
    player.wait(1s);
    // Confirms that the map's panel was still up when the cupboard opened and used the map.
    ASSERT_EQ(player.status().panel, 4);
    player.closePanel();
    EXPECT_FALSE(player.object(Map).visible());
}

TEST(Room12, TheReagentComesBackAfterEachTubeButTheLast) {
    Player player(12);
    player.playUntil(sheetOnEasel);
    player.goTo(SampleTubes);
    // Tube 7 is special only because it comes last: the reagent disappears on each use and is back
    // within a second, except after that one.
    for (const int target : {9, 6, 8, 7}) {
        player.useOn(Reagent, numbered("hitstobj", target));
        EXPECT_FALSE(player.object(Reagent).visible());
        player.wait(1s);
        EXPECT_EQ(player.object(Reagent).visible(), target != 7);
        EXPECT_EQ(player.holds(Reagent), target != 7);
    }
    EXPECT_EQ(player.object(SampleTubes)["c4"].frame(), 5);
}

TEST(Room12, TheSignalBoardTakesAnyOrderOfSignsButNoSignTwice) {
    Player player(12);
    player.playUntil(writingRead);
    player.goTo("zoom22");
    // A column has two dials, and the upper numbered one takes the sign while the other takes the
    // sign plus one. Column 3 with sign 3 turns s12 to 3 and s3 to 4.
    const auto setColumn = [&](int column, int sign) {
        player.turnTo(numbered("solu4i.s", column + 9), sign);
        player.turnTo(numbered("solu4i.s", column), sign + 1);
    };
    // Columns 1 to 8 get signs 1 to 8, and column 9 gets 8 again. That single repeat must keep the
    // locker shut until sign 9 replaces it.
    for (int column = 1; column <= 9; ++column)
        setColumn(column, std::min(column, 8));
    player.wait(1s);
    EXPECT_FALSE(player.has(signalLockerOpen));
    setColumn(9, 9);
    player.wait(1s);
    EXPECT_TRUE(player.has(signalLockerOpen));
}

TEST(Room12, TheFrozenDoorHoldsThePlayerForFiveShoves) {
    Player player(12);
    player.playUntil(doorUnlocked);
    for (int shove = 0; shove < 5; ++shove) {
        // Checked before each shove, so the way back is still closed after four of them and opens
        // only with the fifth.
        EXPECT_FALSE(player.driver.reach("back_btn"));
        player.tap("ft");
    }
    EXPECT_TRUE(player.driver.reach("back_btn"));
    player.tap("ft1");
    EXPECT_FALSE(player.driver.reach("options"));
    player.wait(800ms);
    EXPECT_TRUE(player.hasWon());
}

} // namespace
} // namespace tallowby::test
