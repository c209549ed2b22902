/*
 * Checks room 15 where its rules meet delays or a player acting out of order: an answer given too
 * early, a view left before the effect lands, finds taken from the main view. playUntil brings the
 * room to a flag, and tapEach and sweepLever then enter puzzle input by hand. Waits give delayed
 * effects time to land before flags and frames are read.
 */
#include "rooms/room15/objects.hpp"
#include "tests/walkthroughs/room15.hpp"

#include <gtest/gtest.h>

namespace tallowby::test {
namespace {

using namespace rooms::room15;

// Presses the numbered buttons of one puzzle in list order, repeats included: "solz1" with 3 taps
// "solz1.s3".
void tapEach(Player& player, const std::string& puzzle, const std::vector<int>& buttons) {
    for (const int button : buttons)
        player.tap(puzzle + display::numbered(".s", button));
}

TEST(Room15, TheLampsRefuseTheirAnswerUntilTheDeedIsRead) {
    Player player(15);
    player.goTo("zoom6");
    tapEach(player, "solz1", {3, 3, 3, 3, 1, 1, 2, 2, 2, 4});
    player.wait(1s);
    EXPECT_EQ(player.frame("solz1.l3"), 1);
    // Four presses have moved s3 on to frame 5, so the buttons did turn and only the answer was
    // refused.
    EXPECT_EQ(player.frame("solz1.s3"), 5);
    EXPECT_FALSE(player.has(cabinetOpen));

    player.playUntil(cabinetOpen);
    EXPECT_EQ(player.status().view, "zoom5");
    EXPECT_FALSE(player.holds(Deed));
}

TEST(Room15, TheBlowlampIsNotSpentOnAnEmptyMould) {
    Player player(15);
    player.playUntil(taken(Blowlamp));
    player.goTo(Mould);
    player.useOn(Blowlamp, "hitstobj4");
    EXPECT_TRUE(player.holds(Blowlamp));
    EXPECT_EQ(player.frame("panel2.objj"), 1);
}

TEST(Room15, TheChargesGoOffBehindThePlayersBackAndThePlanStaysGone) {
    Player player(15);
    player.playUntil(lookIs(BlastingPlan, 2));
    player.goTo("zoom40");
    tapEach(player, "solz4", inOrder(5));
    player.tap("back_btn");
    // The plan is being looked at when the charges go off, and closing its panel afterwards must
    // not bring it back.
    player.select(BlastingPlan);
    player.wait(1500ms);
    player.closePanel();
    EXPECT_EQ(player.frame("rock"), 2);
    EXPECT_FALSE(player.holds(BlastingPlan));
    EXPECT_FALSE(player.object(BlastingPlan).visible());
}

TEST(Room15, TheSlideComesBackOnLeavingTheViewer) {
    Player player(15);
    player.playUntil(slideSeen);
    EXPECT_FALSE(player.object(Slide).visible());
    player.tap("back_btn");
    EXPECT_TRUE(player.object(Slide).visible());
    EXPECT_EQ(player.frame("pla"), 2);
}

TEST(Room15, TheLeverNeedsTheSlideAndAWholeSweepEachWay) {
    Player player(15);
    const auto arms = [&](const std::vector<std::pair<int, int>>& sweeps) {
        player.goTo("zoom46");
        for (const auto& [from, to] : sweeps)
            sweepLever(player, from, to);
        // Gives the arming time to happen, so a false result is a refusal and not an early
        // reading.
        player.wait(1s);
        return player.has(exploderArmed);
    };
    EXPECT_FALSE(arms({{1, 7}, {7, 1}}));
    player.playUntil(slideSeen);
    EXPECT_FALSE(arms({{1, 7}}));
    // Two half sweeps do not make a whole one, but they do not undo the earlier 1 to 7 either: the
    // next call arms with 7 to 1 alone.
    EXPECT_FALSE(arms({{7, 4}, {4, 1}}));
    EXPECT_TRUE(arms({{7, 1}}));
    EXPECT_FALSE(player.holds(Slide));
}

TEST(Room15, ThePlungersDelayDoesNotPullThePlayerBackIndoors) {
    Player player(15);
    player.playUntil(exploderArmed);
    for (const char* control : {"zss415", "back_btn", "hit12"})
        player.tap(control);
    // The view is checked while the time runs, not only at the end, so a brief jump indoors would
    // fail too.
    const auto took =
        player.timeUntil([&] { return player.hasWon(); }, 2s, [&] { EXPECT_EQ(player.status().view, "zoom45"); });
    EXPECT_LE(took, 950ms);
}

TEST(Room15, WhatTheOpenedCabinetCupboardBagAndExploderOfferIsWithinReachOnTheMainView) {
    Player player(15);
    const struct {
        Flag opened;
        std::vector<std::pair<Object, const char*>> finds;
    } containers[] = {{cabinetOpen, {{Blowlamp, "cup1.thing11"}}},
                      {benchOpen, {{Tin, "cup2.thing4"}}},
                      {bagOpen, {{Pouch, "bagg.thing6"}, {Slide, "bagg.thing13"}}}};
    // One player opens the containers in turn, and after the pickups the view must still be bg1.
    for (const auto& container : containers) {
        player.playUntil(container.opened);
        player.goTo("bg1");
        for (const auto& [find, pickup] : container.finds) {
            player.tap(pickup);
            EXPECT_TRUE(player.holds(find)) << pickup;
        }
        EXPECT_EQ(player.status().view, "bg1");
    }
    player.playUntil(boulderBlasted);
    player.goTo("bg1");
    EXPECT_EQ(player.frame("rock"), 2);
    EXPECT_FALSE(player.driver.reach("rock.thing12"));

    player.playUntil(exploderArmed);
    player.goTo("bg1");
    player.tap("box.zss415");
    EXPECT_TRUE(player.has(exploderFired));
}

} // namespace
} // namespace tallowby::test
