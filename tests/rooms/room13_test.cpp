/*
 * Plays room 13 through a Player: playUntil runs the walkthrough up to a given state, and the test
 * then departs from it by hand. A new Player is built for every case, table rows included, so
 * cases share no state. Frames, flags and the bar are read after the player has turned away,
 * waited or closed a panel, because delayed effects have to land there too.
 */
#include "rooms/room13/objects.hpp"
#include "tests/walkthroughs/player.hpp"

#include <gtest/gtest.h>

namespace tallowby::test {
namespace {

using namespace rooms::room13;

TEST(Room13, LeavingRightAfterAUseLosesNothing) {
    const struct {
        int object;
        const char* view;
        const char* target;
        const char* prop;
    } uses[] = {{Duster, "z13", "dust_hit", "dust_mc"},
                {Scissors, "z4", "pillow_hit", "pillow_mc"},
                {WindowHandle, "z9", "window_hit", "wind_mc"},
                {Medallion, "z22", "star_hit", "box_mc"},
                {BluePlanet, "z7", "pla3_hit", "planet_mc"}};
    for (const auto& use : uses) {
        Player player(13);
        // The planet is used once planetInPlace(2) holds, the other four objects once they have
        // been taken.
        player.playUntil(use.object == BluePlanet ? Done(planetInPlace(2)) : taken(use.object));
        player.goTo(use.view);
        player.useOn(use.object, use.target);
        player.tap("backbtn");
        // Stops the case if the back button has not really left the view, since coming back would
        // then prove nothing.
        ASSERT_NE(player.status().view, use.view);
        player.wait(1s);
        player.goTo(use.view);
        EXPECT_EQ(player.frame(use.prop), 3) << use.prop;
    }
}

TEST(Room13, TheDoorKeyHidesTheOptionsAndWinsEvenIfThePlayerTurnsAway) {
    Player player(13);
    player.playUntil(taken(DoorKey));
    player.goTo("z25");
    ASSERT_TRUE(player.driver.reach("options"));
    player.useOn(DoorKey, "door_hit");
    EXPECT_FALSE(player.driver.reach("options"));
    player.tap("backbtn");
    player.wait(1300ms);
    EXPECT_TRUE(player.hasWon());
}

TEST(Room13, TheBagLockRefusesItsAnswerInTheDarkAndStaysLive) {
    Player player(13);
    player.goTo("z26");
    player.turnTo("n2", 4);
    player.turnTo("n3", 2);
    // Counted before the last dial, so the one extra request belongs to the n4 turn and the second
    // after it.
    const auto before = player.driver.device().ads().interstitialRequests();
    player.turnTo("n4", 4);
    player.wait(1s);
    EXPECT_FALSE(player.has(satchelUnlocked));
    EXPECT_EQ(player.driver.device().ads().interstitialRequests(), before + 1);
    // One tap takes the dial from frame 4 round to 1, so it still turns after the refusal.
    player.tap("n4");
    EXPECT_EQ(player.frame("n4"), 1);
}

TEST(Room13, AStarNeedsTheOpenWindowAndItsOwnPlace) {
    Player player(13);
    player.playUntil(taken(WindowHandle));
    player.goTo("z24");
    player.useOn(DiaryStar, "star2");
    EXPECT_TRUE(player.holds(DiaryStar));

    player.goTo("z9");
    player.useOn(WindowHandle, "window_hit");
    player.goTo("z24");
    player.useOn(DiaryStar, "star1");
    EXPECT_TRUE(player.holds(DiaryStar));
    // A plain tap is enough, as the refused star is still selected.
    player.tap("star2");
    EXPECT_TRUE(player.has(starInPlace(2)));
}

// The cup and the house go the moment their stars are taken; the others when their panel closes.
TEST(Room13, AnInspectedObjectLeavesTheBarOnceWhatItHeldIsTaken) {
    const struct {
        int object;
        int yield;
        bool atOnce;
    } panels[] = {{HotCup, IceStar, true},      {ToyHouse, HouseStar, true}, {Diary, DiaryStar, false},
                  {Atlas, WindowHandle, false}, {TinFish, FishStar, false},  {PuzzleTray, Medallion, false}};
    for (const auto& panel : panels) {
        Player player(13);
        player.playUntil(taken(panel.yield));
        // The panel must still be open, otherwise closing it could not be what removes the object.
        ASSERT_NE(player.status().panel, 0) << panel.object;
        EXPECT_EQ(player.holds(panel.object), !panel.atOnce) << panel.object;
        const std::vector<int> bar = player.status().bar;
        player.closePanel();
        EXPECT_FALSE(player.holds(panel.object)) << panel.object;
        EXPECT_FALSE(player.object(panel.object).visible()) << panel.object;
        EXPECT_TRUE(player.holds(panel.yield)) << panel.object;
        // Closing takes nothing more from the bar if the object has already gone, and one entry if
        // it was still held: from five, HotCup leaves five and Diary four.
        EXPECT_EQ(std::ssize(player.status().bar), std::ssize(bar) - (panel.atOnce ? 0 : 1)) << panel.object;
    }
}

TEST(Room13, TheBackButtonWaitsForTheWireAndNeverShowsOnTheWall) {
    Player player(13);
    player.playUntil(burntWireOut);
    player.useOn(Wire, "wir2_hit");
    player.wait(300ms);
    EXPECT_FALSE(player.driver.reach("backbtn"));
    player.wait(300ms);
    player.tap("backbtn");
    EXPECT_EQ(player.frame("heat1_mc"), 9);
    EXPECT_FALSE(player.clip("backbtn").visible());
}

} // namespace
} // namespace tallowby::test
