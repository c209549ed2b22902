/*
 * Plays room 6 and checks its disc, its pairs board, the keypad, the spirit box and the ending.
 * Several tests measure how long a sequence keeps the controls out of reach, using timeUntil with
 * a check that runs along the way. The pairs tests show zoom28 first and then ask learnPairs which
 * cards belong together, so they don't depend on one particular deal.
 */
#include "rooms/room06/objects.hpp"
#include "tests/walkthroughs/room06.hpp"

#include <gtest/gtest.h>

namespace tallowby::test {
namespace {

using namespace rooms::room06;
using display::numbered;
using engine::use;

TEST(Room6, TheDiscPlaysFromTheCabinetViewAndLiftsItsBlocker) {
    Player player(6);
    player.playUntil(Flag{"gap16"});
    player.goTo("zoom4");
    player.useOn(Disc, "hitstobj6");
    // The disc plays through with the back button out of reach, and the flag comes with its return.
    const auto took = player.timeUntil([&] { return player.driver.reach("back_btn").has_value(); }, 2s,
                                       [&] { EXPECT_FALSE(player.has({"gap2"})); });
    // Zero would mean that the back button was still in reach straight after the disc went in, so
    // that no blocker had gone up.
    EXPECT_GT(took, 0ms);
    EXPECT_LE(took, 900ms);
    EXPECT_TRUE(player.has({"gap2"}));
}

TEST(Room6, TheSofasViewTakesTheCardsAndHexagonBesideItAndShowsTheOpenedShutters) {
    Player player(6);
    player.goTo("zoom7");
    for (const char* within : {"thing9", "thing10", "thing11", "thing12", "thing3", "hitstobj5"})
        EXPECT_TRUE(player.driver.reach(within)) << within;
    player.tap("thing9");
    EXPECT_TRUE(player.holds(9));

    player.playUntil(bulbCompartmentOpen);
    player.goTo("zoom7");
    EXPECT_EQ(player.frame("tab1"), 2);
    EXPECT_TRUE(player.driver.reach("thing5"));
}

TEST(Room6, APairFoundJustAfterAMissCanBeFoundAgainAndTheBoardKeepsTheWinningDeal) {
    Player player(6);
    player.goTo("zoom28");
    const auto pairs = learnPairs(player);
    // The first two cards come from different pairs and miss. The third pair follows with no wait
    // in between, and its first card must be back on frame 1 half a second later.
    for (const std::string& card : {pairs[0].first, pairs[1].first, pairs[2].first, pairs[2].second})
        player.tap(card);
    player.wait(500ms);
    EXPECT_EQ(player.frame(pairs[2].first), 1);
    // Runs through all pairs from the start, including the third one that was found and then
    // turned back.
    for (const auto& [first, second] : pairs) {
        player.tap(first);
        player.tap(second);
    }
    const auto faces = [&](const std::string& prefix) {
        std::vector<int> frames;
        for (const int card : inOrder(16))
            frames.push_back(player.frame(numbered(prefix, card)));
        return frames;
    };
    // Read before the wait, while the deal is still on the playing board. The solved board is a
    // different clip, and its sixteen frames must match these card by card.
    const auto dealt = faces("quil8.s");
    player.wait(900ms);
    ASSERT_TRUE(player.has(pairsMatched));
    EXPECT_EQ(faces("match1.match2.s"), dealt);
}

TEST(Room6, SteppingBackRightAfterTheLastPairKeepsTheBoardSolved) {
    Player player(6);
    player.goTo("zoom28");
    for (const auto& [first, second] : learnPairs(player)) {
        player.tap(first);
        player.tap(second);
    }
    // Leaves with no wait after the last card, so the match has to be recorded although its view
    // is being left.
    player.driver.tap("back_btn");
    player.wait(900ms);
    EXPECT_TRUE(player.has(pairsMatched));
}

TEST(Room6, TheKeypadWaitsForTheSpiritBoxAndAFifthPressPutsItOut) {
    Player player(6);
    player.goTo("zoom28");
    for (const auto& [first, second] : learnPairs(player)) {
        player.tap(first);
        player.tap(second);
    }
    player.tap("thing33");
    player.goTo("zoom29");
    player.useOn(Medallion, "hitstobj29");
    player.goTo("zoom34");
    for (const int key : inOrder(4))
        player.tap(numbered("quil9.s", key));
    player.wait(200ms);
    // Without the spirit box the four presses show, as key 4 on frame 2 proves, but solve nothing.
    // The fifth press then returns all five keys to frame 1.
    EXPECT_FALSE(player.has(keypadSolved));
    EXPECT_EQ(player.frame("quil9.s4"), 2);
    player.tap("quil9.s5");
    for (const int key : inOrder(5))
        EXPECT_EQ(player.frame(numbered("quil9.s", key)), 1) << key;
}

TEST(Room6, TheHandSpellsItsWordOverAndOver) {
    Player player(6);
    player.playUntil(automatonWound);
    player.wait(20s);
    // A hand that had stopped would show this same frame a second later. Only two instants are
    // compared, so a loop that repeats exactly once a second would look stopped too.
    const int frame = player.frame("hand");
    player.wait(1s);
    EXPECT_NE(player.frame("hand"), frame);
}

TEST(Room6, TheSpiritBoxShowsItsBatteriesInTheBar) {
    Player player(6);
    player.playUntil(use(batteryTarget(2)));
    player.closePanel();
    EXPECT_EQ(player.object(Batteries)["battery_txt"].text(), "2");
    // With two batteries in, the second cell has changed to frame 2 while the third is still on
    // frame 1.
    EXPECT_EQ(player.object(SpiritBox)["cat.s2"].frame(), 2);
    EXPECT_EQ(player.object(SpiritBox)["cat.s3"].frame(), 1);
}

TEST(Room6, TheDoorKeyHidesTheOptionsAtOnceAndEndsTheRoom) {
    Player player(6);
    player.playUntil(keypadSolved);
    player.useOn(DoorKey, "hitstobj30");
    const auto took =
        player.timeUntil([&] { return player.hasWon(); }, 3s, [&] { EXPECT_TRUE(player.driver.taps().empty()); });
    // The end must not come at once: the check above needs some time to pass in which nothing
    // takes a tap.
    EXPECT_GT(took, 0ms);
    EXPECT_LE(took, 1400ms);
}

} // namespace
} // namespace tallowby::test
