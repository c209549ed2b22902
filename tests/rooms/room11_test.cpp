/*
 * Plays room 11 and checks clocks, dials, candles and a three-part lock, with attention to what
 * survives leaving a view and coming back. Needles are dragged to fixed stage points, and reenter
 * shows the current view afresh. The panel tests open an object while a change is still under way,
 * then check that the panel's blocker and the object's removal both hold.
 */
#include "rooms/room11/objects.hpp"
#include "tests/walkthroughs/player.hpp"

#include <gtest/gtest.h>

namespace tallowby::test {
namespace {

using namespace rooms::room11;

// Where each needle must point.
constexpr display::Point three{310, 400};
constexpr display::Point seven{470, 260};
constexpr display::Point five{770, 400};

TEST(Room11, ATimetableFreedWhileItsPanelIsOpenStaysGone) {
    Player player(11);
    player.playUntil(timetableRubbed);
    player.goTo("z4");
    player.drag("bigneedle", {{670, 165}});
    player.drag("smallneedle", {{480, 136}});
    // Opened straight after the hands are set, so the timetable is freed while its panel is up.
    player.select(Timetable);
    player.wait(600ms);
    player.closePanel();
    EXPECT_TRUE(player.has(clockSet));
    EXPECT_FALSE(player.object(Timetable).visible());
}

TEST(Room11, AnObjectStaysSelectedWhileItsPanelIsOpenButThePencilTins) {
    Player player(11);
    player.playUntil(taken(Timetable));
    player.goTo(Timetable);
    EXPECT_EQ(player.status().selected, Timetable);
    player.closePanel();
    EXPECT_EQ(player.status().selected, Timetable);
    player.goTo(PencilTin);
    // Zero means that nothing is selected.
    EXPECT_EQ(player.status().selected, 0);
}

TEST(Room11, TheDrawerLeavesTheBlockerOfAnOpenPanel) {
    Player player(11);
    player.playUntil(taken(DrawerKey));
    player.goTo("z2");
    player.useOn(DrawerKey, "hhit1");
    player.select(Timetable);
    player.wait(1s);
    // Proves that the drawer has finished, so the back button is kept out of reach by the panel.
    EXPECT_EQ(player.frame("draw1"), 3);
    EXPECT_FALSE(player.driver.reach("back_btn"));
}

TEST(Room11, DialsCountOnlyOnceTheBoardIsLitAndThenAcrossShowings) {
    Player player(11);
    player.goTo("z8");
    player.drag("f1.bigneedle", {three});
    // The needle points the right way, but this doesn't count while the board is dark; it has to
    // be set again below.
    EXPECT_FALSE(player.has(vcount(1)));

    player.playUntil(boardLit);
    player.goTo("z8");
    player.drag("f1.bigneedle", {three});
    player.drag("f2.bigneedle", {seven});
    player.reenter();
    // A mere tap on the second needle undoes its dial. The first and third are right, yet the set
    // is incomplete until the second is dragged back.
    player.tap("f2.bigneedle");
    player.drag("f3.bigneedle", {five});
    player.wait(1s);
    EXPECT_FALSE(player.has(dialsSet));

    // The last needle is held again as the view changes.
    player.drag("f2.bigneedle", {seven});
    player.driver.down(seven);
    player.wait(300ms);
    // Let go at a wrong point after the view has changed; the second dial must still count.
    player.driver.up(five);
    EXPECT_EQ(player.status().view, "z7");
    EXPECT_TRUE(player.has(vcount(2)));
}

TEST(Room11, CandlesSwapFromTheNextShowingAndRememberTheFirstTap) {
    Player player(11);
    player.playUntil(taken(Match));
    player.goTo("z10");
    player.tap("stand_hit");
    EXPECT_EQ(player.status().view, "z10");
    player.useOn(Match, "hhit9");
    // The candles can't be tapped in the showing in which the match was used, only after the view
    // is entered again.
    EXPECT_FALSE(player.driver.reach("candle2"));

    player.reenter();
    player.tap("candle2");
    // The first tapped candle is remembered across this, so the next tap completes the swap and
    // candle 2 is no longer lit.
    player.reenter();
    player.tap("candle3");
    EXPECT_FALSE(player.has(candleLit(2)));
    player.tap("stand_hit");
    EXPECT_EQ(player.status().view, "z19");
}

TEST(Room11, TheLockWaitsForAllThreeReadingsAndBackLeadsPastTheDesk) {
    Player player(11);
    // Two of the three readings are done, so the numbers entered below must be refused.
    player.playUntil(readBy(2));
    player.goTo("z17");
    player.turnTo("puzzles3.n1", 4);
    player.turnTo("puzzles3.n2", 6);
    player.turnTo("puzzles3.n3", 8);
    player.wait(1s);
    EXPECT_FALSE(player.has(lockOpen));
    player.tap("back_btn");
    EXPECT_EQ(player.status().view, "z12");
}

} // namespace
} // namespace tallowby::test
