/*
 * Tests room 3 on its timing and its order: what holds the room while something runs, which
 * answers are refused before their clues, and what is taken away after a solve. Each test begins
 * with a new Player and plays up to the state it needs. The helpers tap without pausing, so the
 * waits around them decide when a result is read.
 */
#include "rooms/room03/objects.hpp"
#include "tests/walkthroughs/player.hpp"

#include <gtest/gtest.h>

namespace tallowby::test {
namespace {

using namespace rooms::room03;
using engine::open;
using engine::use;

// Taps the studs in the given order and waits once at the end, so that a turn or a reset has run
// before frames are read.
void turn(Player& player, std::initializer_list<int> studs) {
    for (const int stud : studs)
        player.tap(display::numbered("soll6.s", stud));
    player.wait(400ms);
}

// Presses follow each other with no time between them. The caller's wait afterwards is what lets
// the pan come to a stop.
void pressPan(Player& player, int times) {
    for (; times > 0; --times)
        player.tap("soll5.s1");
}

TEST(Room3, AToolTakenFromTheRollInTheBarLeavesThePanelToo) {
    Player player(3);
    player.playUntil(lookIs(ToolRoll, 2));
    player.closePanel();
    // With the panel closed, this one tap on the roll in the bar both takes the screwdriver and
    // opens panel 1.
    player.tap("obj1.thing13");
    player.wait(600ms);
    EXPECT_EQ(player.status().panel, 1);
    EXPECT_EQ(player.status().bar, (std::vector<int>{ToolRoll, Screwdriver}));
    EXPECT_FALSE(player.driver.reach("objj.thing13"));
    EXPECT_TRUE(player.driver.reach("objj.thing11"));
}

TEST(Room3, OnlyTheLastScrewHoldsTheRoomAndAsksForAnInterstitial) {
    Player player(3);
    player.playUntil(screwOut(3));
    // Read before both remaining screws, so before + 1 allows the two of them a single request
    // together.
    const int before = player.driver.device().ads().interstitialRequests();
    player.useOn(Screwdriver, "hitstobj4");
    EXPECT_EQ(player.frame("place4.s1"), 19);

    player.useOn(Screwdriver, "hitstobj7");
    // Until thing8 can be reached, stobj13 must stay out of reach. Taking more than 0 ms proves
    // that there was a delay to check.
    const auto took = player.timeUntil([&] { return player.driver.reach("thing8").has_value(); }, 2s,
                                       [&] { EXPECT_FALSE(player.driver.reach("stobj13")); });
    EXPECT_GT(took, 0ms);
    EXPECT_LE(took, 1500ms);
    EXPECT_EQ(player.driver.device().ads().interstitialRequests(), before + 1);
}

TEST(Room3, TheDresserOpensFullyWhenUnlockedFromItsWiderView) {
    Player player(3);
    player.playUntil(taken(DresserKey));
    player.goTo("zoom6");
    player.useOn(DresserKey, "hitstobj8");
    player.wait(900ms);
    EXPECT_TRUE(player.driver.reach("thing5"));
    EXPECT_FALSE(player.clip("zss1").visible());
}

TEST(Room3, TheDialLocksRefuseTheirAnswersUntilTheirCluesAreComplete) {
    const std::pair<Done, Goal> cases[] = {
        {taken(ChartKey), setDials("zoom12", "soll1", {4, 8, 6, 5}, innerCupboardOpen)},
        {inlaySet(4), setDials("zoom21", "soll3", {1, 3, 2, 4}, lacquerCabinetOpen)},
        {needlesPoured, setDials("zoom15", "soll4", {1, 4, 3, 2}, caddyOpen)},
    };
    Player player(3);
    // One player runs through all the cases, so their order must follow the walkthrough: each
    // state has to come before the clue of its own lock.
    for (const auto& [tooSoon, lock] : cases) {
        player.playUntil(tooSoon);
        player.goTo(lock.place);
        lock.act(player);
        player.wait(1s);
        EXPECT_FALSE(lock.done.holds(player)) << lock.place.view;
    }
}

TEST(Room3, TheStudsNeedTheScrewdriverAndTheirOrder) {
    Player player(3);
    player.playUntil(discOnStrongbox);
    turn(player, {1, 2, 3, 4});
    EXPECT_EQ(player.frame("soll6.s1"), 1);

    player.select(Screwdriver);
    turn(player, {1, 2});
    EXPECT_GT(player.frame("soll6.s1"), 1);
    // The 4 after 1, 2 is wrong and must undo them. Were it merely ignored, the 3 and 4 behind it
    // would complete 1, 2, 3, 4 and open the box.
    turn(player, {4, 3, 4});
    EXPECT_EQ(player.frame("soll6.s1"), 1);
    EXPECT_FALSE(player.has(strongboxOpen));

    turn(player, {1, 2, 3, 4});
    EXPECT_EQ(player.frame("place12"), 3);
    EXPECT_FALSE(player.holds(Screwdriver) || player.holds(MakersCard));
    EXPECT_EQ(player.status().selected, 0);
}

TEST(Room3, TheScaleAcceptsNoStopUntilTheSlipIsRead) {
    Player player(3);
    player.goTo("zoom29");
    pressPan(player, 5);
    player.wait(1s);
    // The pan did count the presses, five of them moving l1 from frame 1 to 6; it is the stop that
    // goes unaccepted.
    EXPECT_EQ(player.frame("soll5.l1"), 6);
    EXPECT_FALSE(player.clip("soll5.g5").glow());
}

TEST(Room3, TheLastStopEndsTheRoomEvenIfThePlayerStepsAway) {
    Player player(3);
    player.playUntil(lookIs(WeighingSlip, 2));
    player.goTo("zoom29");
    for (const int ounces : {5, 3, 2}) {
        pressPan(player, ounces);
        player.wait(200ms);
        EXPECT_TRUE(player.clip(display::numbered("soll5.g", ounces)).glow());
    }
    pressPan(player, 4);
    EXPECT_FALSE(player.driver.reach("options"));
    // The options are blocked at once but the way back is not, so the player can leave while the
    // ending is still to come.
    player.tap("back_btn");
    // Back on the main view the room soon takes no more taps, and then ends.
    const auto blocked = player.timeUntil([&] { return player.driver.taps().empty(); }, 1s);
    EXPECT_LE(blocked, 300ms);
    const auto took = player.timeUntil([&] { return player.hasWon(); }, 3s,
                                       [&] {
                                           EXPECT_EQ(player.status().view, "bg1");
                                           EXPECT_TRUE(player.driver.taps().empty());
                                       });
    EXPECT_GT(took, 0ms);
    // Both waits add up to the time since stepping out, which keeps leaving from delaying the end.
    EXPECT_LE(blocked + took, 2100ms);
}

} // namespace
} // namespace tallowby::test
