/*
 * Plays room 9 and checks containers emptied in their panels, clocks that respond only when their
 * conditions are met, and steps taken out of the usual order. Hands are set by dragging to stage
 * coordinates, and flags, frames or rotations are read once time has passed. Some tests depend on
 * acting before a delayed start has run, so adding a wait to them would remove the case they
 * check.
 */
#include "rooms/room09/objects.hpp"
#include "tests/walkthroughs/player.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace tallowby::test {
namespace {

using namespace rooms::room09;

// A container in the bar is emptied in its panel, and goes when the panel closes.
TEST(Room9, AnInspectedObjectLeavesTheBarWhenItsPanelClosesEmptied) {
    // Each pair is a container and what it yields. PenCase stands on both sides: it comes out of
    // the book and in turn holds the paper.
    const std::pair<Object, Object> panels[] = {
        {Matchboxes, Match}, {Book, PenCase}, {PenCase, CluePaper}, {Flask, Chart}, {SandClocks, Sand}};
    for (const auto& [object, yield] : panels) {
        Player player(9);
        player.playUntil(taken(yield));
        // When the find is taken the panel must still be open and the container still held; only
        // closing the panel removes it.
        ASSERT_NE(player.status().panel, 0) << object;
        EXPECT_TRUE(player.holds(object)) << object;
        player.closePanel();
        EXPECT_FALSE(player.holds(object)) << object;
        EXPECT_FALSE(player.object(object).visible()) << object;
        EXPECT_TRUE(player.holds(yield)) << object;
    }
}

TEST(Room9, APendingTickDoesNotKnockTheTableClockOffItsRunDown) {
    Player player(9);
    player.playUntil(taken(Sand));
    player.goTo("s14");
    player.useOn(Sand, "hitobj6");
    player.wait(1200ms);
    EXPECT_EQ(player.frame("tableclock"), 20);
    EXPECT_TRUE(player.driver.reach("backbtn"));
}

TEST(Room9, TheWallClockStaysShutUntilTheTableOfBearingsHasBeenSeen) {
    Player player(9);
    player.playUntil(needleOnSecondRose);
    player.goTo("s8");
    player.drag("bigneedle", {{670, 187}});
    player.drag("smallneedle", {{465, 392}});
    player.wait(1s);
    EXPECT_FALSE(player.has(wallClockOpen));
    EXPECT_FALSE(player.holds(Needle));
}

TEST(Room9, TheMagneticHandCannotBeReachedWithoutTheMagnet) {
    Player player(9);
    player.goTo("s16");
    // Gives the view a second to start, so the hand isn't out of reach merely because the view has
    // just opened.
    player.wait(1s);
    EXPECT_FALSE(player.driver.reach("bigneedle"));
}

TEST(Room9, TheTallClockIsSeenFromAfarWithItsHandWhereItWasLeft) {
    Player player(9);
    player.playUntil(magnetInClock);
    player.goTo("s16");
    player.wait(1s);
    // Lies 150 units from (540, 262) at 60 degrees, which is about (615, 392).
    const display::Point offTheStar{540 + 150 * std::cos(display::radians(60)),
                                    262 + 150 * std::sin(display::radians(60))};
    player.drag("bigneedle", {offTheStar});
    player.goTo("s15");
    // The angle must not be one that opens the clock, or the checks below would be reading a
    // solved clock.
    ASSERT_FALSE(player.has(magneticClockOpen));
    EXPECT_NEAR(player.clip("bigmagclock.hand").pose().rotation, 60, 1);
    player.goTo("bg1");
    EXPECT_NEAR(player.clip("bigmagclock.hand").pose().rotation, 60, 1);
}

// The lens goes into the ring before the start that follows the return to the main view has run.
TEST(Room9, TheStartAfterAReturnToTheMainViewTakesDownTheSequenceBlocker) {
    Player player(9);
    player.playUntil(taken(Lens));
    ASSERT_TRUE(player.has(candleLit));
    player.tap("backbtn");
    ASSERT_EQ(player.status().view, "bg1");
    player.select(Lens);
    player.tap("hitobj8");
    // Without this the last check would also pass if no blocker had ever gone up.
    ASSERT_TRUE(player.clip("stop_mc").visible());
    player.wait(20ms);
    EXPECT_FALSE(player.clip("stop_mc").visible());
}

TEST(Room9, TheLensMayBeFittedBeforeTheCandleIsLit) {
    // The goal that lights the candle, whichever it is.
    Player first(9);
    std::size_t lightingTheCandle = 0;
    while (!first.has(candleLit))
        first.achieve(lightingTheCandle++);
    // The loop steps past the goal that lit the candle: if goal 4 did it, the index ends at 5 and
    // comes back to 4. This relies on the candle being unlit at the start, since an unsigned zero
    // would wrap.
    --lightingTheCandle;

    Player player(9);
    for (std::size_t goal = 0; !player.has(lensFitted); ++goal)
        if (goal != lightingTheCandle)
            player.achieve(goal);
    EXPECT_EQ(player.frame("rayframe"), 3);
    // Shows that the room can still be finished after that goal was left out of its turn.
    player.win();
}

} // namespace
} // namespace tallowby::test
