/*
 * Tests room 2 where a player strays from the walkthrough: answers given before their clues,
 * wagons let go too early, objects used up while their panel is open, and the countdown at the
 * door. Each test has a fresh Player, uses playUntil to reach a state and then acts by hand.
 * Refusals are checked after a wait, so that a late opening would still be caught.
 */
#include "rooms/room02/objects.hpp"
#include "tests/walkthroughs/player.hpp"

#include <gtest/gtest.h>

namespace tallowby::test {
namespace {

using namespace rooms::room02;
using display::numbered;
using display::Point;
using engine::open;
using engine::use;

// Measured at the time of the call, so a moving clip has to be asked again, as for the wagon
// caught on its way home.
Point centreOf(Player& player, const std::string& path) {
    return player.clip(path).bounds().centre();
}

TEST(Room2, TheTrainsAreRefusedUntilTheRegisterIsSeen) {
    Player player(2);
    const Goal lock = setDials("zoom6", "sol1", {3, 5, 6, 1, 3, 6, 5, 6}, trainsLockerOpen);
    player.goTo(lock.place);
    lock.act(player);
    player.wait(1s);
    EXPECT_FALSE(player.has(trainsLockerOpen));
}

TEST(Room2, WagonsAndGridStayDeadUntilShownAgainAfterTheirPaperIsRead) {
    const std::tuple<Object, const char*, const char*> cases[] = {{ShuntingOrder, "zoom10", "sol3.s1"},
                                                                  {TrackPlan, "zoom13", "sol2.s1"}};
    Player player(2);
    player.playUntil(plateTaken(15));
    player.goTo("zoom13");
    for (int target = 3; target <= 6; ++target)
        player.useOn(CornerPlates, numbered("hitstobj", target));
    for (const auto& [paper, view, piece] : cases) {
        player.playUntil(taken(paper));
        // The view must be open before the paper is read. Arriving afterwards would show the
        // puzzle afresh and hide the dead state that is checked here.
        player.goTo(view);
        player.goTo(paper);
        player.tap("zs1");
        player.closePanel();
        EXPECT_FALSE(player.driver.reach(piece)) << piece;
        player.reenter();
        EXPECT_TRUE(player.driver.reach(piece)) << piece;
    }
}

TEST(Room2, AWagonRollsHomeUnlessLetGoAtItsBuffers) {
    Player player(2);
    player.playUntil(lookIs(ShuntingOrder, 2));
    player.goTo("zoom10");
    const display::Clip wagon = player.clip("sol3.s1");
    const Point halfway = centreOf(player, "sol3.hit1");
    const Point buffers = centreOf(player, "sol3.hitt1");
    // Let go halfway, the wagon rolls back to -186.55. The second way strays 150 below the track
    // before it ends at the buffers, and must not count as arriving either.
    for (const auto& way : {std::vector{halfway}, {halfway, {halfway.x, halfway.y + 150}, buffers}}) {
        player.drag("sol3.s1", way);
        player.wait(600ms);
        EXPECT_NEAR(wagon.position().x, -186.55, 0.01);
    }

    // Caught on its way home, it stays under the finger.
    player.drag("sol3.s1", {halfway});
    player.wait(100ms);
    player.driver.down(centreOf(player, "sol3.s1"));
    const Point caught = wagon.position();
    // Long enough for the roll home to have finished, had the finger not stopped it.
    player.wait(600ms);
    EXPECT_NEAR(wagon.position().x, caught.x, 0.01);
    player.driver.move(buffers);
    player.driver.up(buffers);
    player.wait(600ms);
    EXPECT_NEAR(wagon.position().x, 193, 0.01);
    EXPECT_FALSE(player.driver.reach("sol3.s1"));
    // One wagon parked at 193 is not the whole answer, so the locker stays shut.
    EXPECT_FALSE(player.has(sidingsLockerOpen));
}

TEST(Room2, TheJunctionMayStandInACornerButNothingMayStandBesideIt) {
    Player player(2);
    player.playUntil(shutterReleased);
    player.wait(100ms);
    player.tap("sol2.s1");
    // The nine cells form a three by three block and use each frame from 2 to 10 once. The answer
    // is right but for sol2.s1, tapped away from frame 1 above.
    for (const auto& [cell, frame] :
         std::map<int, int>{{13, 8}, {14, 5}, {15, 2}, {18, 9}, {19, 6}, {20, 3}, {23, 10}, {24, 7}, {25, 4}})
        player.turnTo(numbered("sol2.s", cell), frame);
    player.wait(1s);
    EXPECT_FALSE(player.has(diagramLockerOpen));

    // The plan is freed under its own open panel, and must not come back.
    player.turnTo("sol2.s1", 1);
    // No wait comes between the solve and this step, so the plan's panel is open when the plan is
    // freed.
    player.goTo(TrackPlan);
    player.closePanel();
    EXPECT_TRUE(player.has(diagramLockerOpen));
    EXPECT_FALSE(player.object(TrackPlan).inSight());
}

TEST(Room2, AFuseTakenFromTheBarIsGoneFromThePanelToo) {
    Player player(2);
    player.playUntil(fuseTaken(13));
    player.closePanel();
    player.tap("obj1.thing14");
    player.wait(1s);
    EXPECT_FALSE(player.driver.reach("panel1.objj.thing14"));
    player.playUntil(fuseTaken(16));
    // Fuses 13 to 16 make four, and the count includes the one taken through the bar. The emptied
    // crate leaves once its panel is closed.
    EXPECT_EQ(player.object(Fuses)["txt1"].text(), "4");
    player.closePanel();
    EXPECT_FALSE(player.holds(FuseCrate));
}

TEST(Room2, TheSignalsAreRefusedUntilTheWindowIsScraped) {
    Player player(2);
    player.playUntil(taken(Crowbar));
    // The fuses are fetched and fitted by hand, because playUntil could scrape the window on the
    // way.
    player.goTo(FuseCrate);
    player.useOn(Crowbar, "hitstobj17");
    for (int piece = 13; piece <= 16; ++piece)
        player.tap(numbered("panel1.objj.thing", piece));
    player.goTo("zoom26");
    for (int fitted = 1; fitted <= 4; ++fitted) {
        player.useOn(Fuses, "hitstobj9");
        player.reenter();
        // Read after re-entering, so the count must outlast the view: frame 2 after the first
        // fuse, 5 after the fourth.
        EXPECT_EQ(player.frame("place9"), fitted + 1);
    }
    for (const char* button : {"sol4.s1", "sol4.ss2", "sol4.s3", "sol4.ss4"})
        player.tap(button);
    player.wait(1s);
    EXPECT_FALSE(player.has(signalsSet));
}

TEST(Room2, TheDoorTakesEightTurnsAndEndsTheRoom800MsLater) {
    Player player(2);
    player.playUntil(crankFitted);
    EXPECT_FALSE(player.driver.reach("back_btn"));
    for (int turns = 0; turns < 7; ++turns)
        player.tap("place16.zss1");
    // Seven turns start no countdown, however long the player waits. The eighth blocks the options
    // at once, and the win comes at 799 + 1 ms, not before.
    player.wait(2s);
    EXPECT_TRUE(player.driver.reach("options"));
    player.tap("place16.zss1");
    EXPECT_FALSE(player.driver.reach("options"));
    player.wait(799ms);
    EXPECT_FALSE(player.hasWon());
    player.wait(1ms);
    EXPECT_TRUE(player.hasWon());
}

} // namespace
} // namespace tallowby::test
