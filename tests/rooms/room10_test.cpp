/*
 * Plays room 10 and checks locks that wait for their clues, objects that leave the bar once their
 * use is over, and the door that ends the room once. Locks are described as Goals, and attempt
 * carries one out without expecting it to succeed, which suits both refused answers and results
 * that are still pending. Ad requests are counted on the device to show that refusals cost none
 * and that the door asks only once.
 */
#include "rooms/room10/objects.hpp"
#include "tests/walkthroughs/player.hpp"

#include <gtest/gtest.h>

namespace tallowby::test {
namespace {

using namespace rooms::room10;

// Neither waits nor checks goal.done, so the caller decides when and what to test.
void attempt(Player& player, const Goal& goal) {
    player.goTo(goal.place);
    goal.act(player);
}

Goal sortPlanets() {
    // Place by place, the frame each tile must show. The main view test below repeats this list,
    // and the two must stay alike.
    return sortTiles("zoom22", "earth", {1, 3, 5, 4, 6, 8, 7, 2, 9}, planetsSorted);
}

int interstitials(Player& player) {
    return player.driver.device().ads().interstitialRequests();
}

TEST(Room10, LocksRefuseTheirAnswersUntilTheirCluesAreMet) {
    Player player(10);
    for (const Goal& lock : {setDials("zoom4", "sol1i", {13, 1, 18, 19}, safeOpen),
                             setDials("zoom13", "sol3i", {4, 6, 3, 10, 2}, flagLockerOpen),
                             setDials("zoom16", "puz", {2, 3, 1, 4}, stampLockerOpen), sortPlanets()}) {
        attempt(player, lock);
        player.wait(1s);
        EXPECT_FALSE(lock.done.holds(player)) << lock.place.view;
    }
    EXPECT_EQ(interstitials(player), 0);
}

TEST(Room10, TheMagnifierIsOnlyLentUntilTheSafeIsOpen) {
    Player player(10);
    player.playUntil(magnifierInHolder);
    // While it sits in the holder the magnifier still counts as held but isn't shown in the bar.
    // Stepping back returns it and puts the holder on frame 1 again.
    EXPECT_TRUE(player.holds(Magnifier));
    EXPECT_FALSE(player.object(Magnifier).visible());
    player.tap("back_btn");
    EXPECT_TRUE(player.object(Magnifier).visible());
    EXPECT_EQ(player.frame("place1"), 1);

    player.playUntil(safeOpen);
    EXPECT_EQ(interstitials(player), 2);
    player.tap("back_btn");
    EXPECT_FALSE(player.holds(Magnifier));
    EXPECT_FALSE(player.object(Magnifier).inSight());
}

TEST(Room10, AnAtlasFreedWhileItIsOpenDoesNotComeBack) {
    Player player(10);
    player.playUntil(atlasRead);
    attempt(player, sortPlanets());
    // Opened before the sorted planets have had time to respond, so the atlas is freed and the
    // view moves to zoom23 underneath the open panel.
    player.select(Atlas);
    player.wait(1s);
    EXPECT_EQ(player.status().view, "zoom23");
    player.closePanel();
    EXPECT_FALSE(player.holds(Atlas));
    EXPECT_FALSE(player.object(Atlas).inSight());
}

TEST(Room10, TheAtlasReopensAtItsFirstPages) {
    Player player(10);
    player.playUntil(atlasRead);
    player.tap("ft");
    EXPECT_EQ(player.frame("book"), 3);
    player.closePanel();
    player.goTo(Atlas);
    // The page control can be reached again, so the book hasn't stayed where it was left.
    EXPECT_TRUE(player.driver.reach("ft"));
}

TEST(Room10, TheWheelTakesBoltsOnlyAsAFullSetAndHidesItsLockUntilThen) {
    Player player(10);
    player.playUntil(boltTaken(PurseBolt));
    // The set is still incomplete here, so using the bolts must fill nothing.
    attempt(player, useOn(Bolts, "zoom28", 5, boltIn(1)));
    EXPECT_FALSE(player.has(boltIn(1)));

    player.playUntil(boltIn(2));
    // Two of the three bolts are in, which leaves one on the counter.
    EXPECT_EQ(player.object(Bolts)["txt1"].text(), "1");
    EXPECT_FALSE(player.driver.reach("lock.s1"));
    player.playUntil(boltIn(3));
    EXPECT_FALSE(player.holds(Bolts));
    player.wait(100ms);
    EXPECT_TRUE(player.driver.reach("lock.s1"));
}

TEST(Room10, ADoubleTapOnTheDoorEndsTheRoomOnce) {
    Player player(10);
    player.playUntil(doorUnlocked);
    const int before = interstitials(player);
    // Looked up once and reused, because the door may no longer be in reach by path after the
    // first tap.
    const display::Point door = player.driver.reach("zss71").value();
    player.driver.tap(door);
    player.driver.tap(door);
    EXPECT_TRUE(player.driver.reach("options") == std::nullopt && player.driver.reach("back_btn") == std::nullopt);
    player.wait(799ms);
    EXPECT_FALSE(player.hasWon());
    player.wait(1ms);
    EXPECT_TRUE(player.hasWon());
    // Compared with the count taken before, so the second tap must not have added an ad of its
    // own.
    EXPECT_EQ(interstitials(player), before + 1);
}

TEST(Room10, ThePlanetsCanBeSortedOnTheMainViewAndOpenIntoTheMeteoriteFromIt) {
    Player player(10);
    player.playUntil(atlasRead);
    player.goTo("bg1");
    const std::vector<int> goal{1, 3, 5, 4, 6, 8, 7, 2, 9};
    // Places count from 0 in the list, but the clip names count from 1.
    const auto tile = [](std::size_t index) { return display::numbered("earth.s", static_cast<int>(index) + 1); };
    for (std::size_t i = 0; i < goal.size(); ++i) {
        // Looks among the later tiles for the frame that place i needs and swaps it in with two
        // taps. Place 2 needs frame 3: if tile 5 shows it, tapping s2 and then s5 brings it there.
        // Places already settled aren't touched again, and the inner loop ends once place i is
        // right.
        for (std::size_t j = i + 1; j < goal.size() && player.frame(tile(i)) != goal[i]; ++j) {
            if (player.frame(tile(j)) == goal[i]) {
                player.tap(tile(i));
                player.tap(tile(j));
            }
        }
    }
    player.wait(700ms);
    EXPECT_TRUE(player.has(planetsSorted));
    EXPECT_EQ(player.status().view, "zoom23");

    player.goTo("bg1");
    player.tap("earth.zss12");
    EXPECT_EQ(player.status().view, "zoom23");
}

TEST(Room10, TheSafeAndTheChestOfferTheirFindsOnTheMainViewToo) {
    Player player(10);
    const struct {
        Flag opened;
        Object find;
        const char* pickup;
    } containers[] = {{safeOpen, Letter, "cup.thing6"}, {chestOpen, Jug, "box.thing7"}};
    for (const auto& container : containers) {
        // The same player goes on from the safe to the chest, so the rows follow the order of
        // play.
        player.playUntil(container.opened);
        player.goTo("bg1");
        player.tap(container.pickup);
        EXPECT_TRUE(player.holds(container.find)) << container.pickup;
        EXPECT_EQ(player.status().view, "bg1");
    }
}

} // namespace
} // namespace tallowby::test
