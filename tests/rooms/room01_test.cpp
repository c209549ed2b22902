/*
 * Plays room 1 off its usual course and checks what it refuses, keeps or lets go. Each test starts
 * its own Player, brings the room to a known state with playUntil or by hand, makes the moves in
 * question and then reads flags, frames, bar or view. Answers are often entered ahead of their
 * clues, so how far playUntil has gone decides the outcome.
 */
#include "rooms/room01/objects.hpp"
#include "tests/walkthroughs/player.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace tallowby::test {
namespace {

using namespace rooms::room01;
using display::numbered;

// Takes the characters 0 to 9 only, since each becomes a button number by its distance from '0':
// "0917" taps n0, n9, n1 and n7.
void type(Player& player, std::string_view digits) {
    for (const char digit : digits)
        player.tap(numbered("n", digit - '0'));
}

void dragToMark(Player& player, const std::string& hand, const std::string& mark) {
    player.drag("clock_mc." + hand, {player.clip("clock_mc." + mark).bounds().centre()});
    player.wait(200ms);
}

TEST(Room1, TheClockAndTheDrawersRefuseTheirAnswersUntilTheirCluesShow) {
    Player player(1);
    player.goTo("z4");
    dragToMark(player, "small", "hit2");
    dragToMark(player, "big", "hit1");
    EXPECT_FALSE(player.has(clockOpen));

    // The lamp that stands on a drawer belongs to the other one.
    player.goTo("z21");
    player.tap("lamphit1");
    const Goal dials = setDials("z18", "bdraw_mc1", {3, 5}, cutsDrawerOpen);
    // The same answer goes in twice. The first pass has only the lamp at z21 lit and must fail; it
    // then lights the one at z22, and the second pass must open the drawer.
    for (const bool lit : {false, true}) {
        player.goTo(dials.place);
        dials.act(player);
        player.wait(200ms);
        EXPECT_EQ(player.has(cutsDrawerOpen), lit);
        player.goTo("z22");
        if (!lit)
            player.tap("lamphit");
    }
}

TEST(Room1, AnOpenedDialDrawerKeepsItsDialsTurning) {
    Player player(1);
    player.playUntil(cutsDrawerOpen);
    ASSERT_EQ(player.status().view, "z18");
    player.tap("bdraw_mc1.s2");
    EXPECT_EQ(player.frame("bdraw_mc1.s2"), 4);
    EXPECT_EQ(player.frame("bdraw_mc1"), 2);
}

bool handOver(Player& player, const std::string& path) {
    const auto point = player.driver.reach(path);
    // Without the throw, an object out of reach would pass for one that shows no hand, and the
    // EXPECT_FALSE checks would hold for the wrong reason.
    if (!point)
        throw drive::DriveError(path + " is out of reach");
    player.driver.move(*point);
    return player.driver.stage().pointer().overHandCursor();
}

TEST(Room1, WhatLiesBehindDoorsAndGrillesShowsNoHandButTheCabinetsKeysDo) {
    Player player(1);
    player.playUntil(cupboardDoorOpen(1));
    EXPECT_FALSE(handOver(player, "bdoor1_mc.door1.stobj8"));
    player.playUntil(chestDrawerOpen(1));
    EXPECT_FALSE(handOver(player, "draw1_mc.d1.stobj2"));
    player.playUntil(compartmentOpen(1));
    player.goTo("z15");
    EXPECT_TRUE(handOver(player, "fourlock_mc.a1.stobj10"));
}

TEST(Room1, TheBatterysSlotClosesWithTheGlowsOut) {
    Player player(1);
    player.goTo("z17");
    player.tap("stobj6");
    player.goTo("z2");
    player.tap("stobj1");
    player.goTo("z3");
    player.useOn(Battery, "alaram");
    // Selected before the battery's slot has closed, so the closing falls on a lit object: the
    // glow goes, the selection stays.
    player.select(Keycap1);
    EXPECT_TRUE(player.object(Keycap1).glow());
    player.wait(250ms);
    EXPECT_EQ(player.status().bar, std::vector<int>{Keycap1});
    EXPECT_FALSE(player.object(Keycap1).glow());
    EXPECT_EQ(player.status().selected, Keycap1);
}

TEST(Room1, ATappedHandFollowsThePointerButDoesNotOutliveItsView) {
    Player player(1);
    player.playUntil(alarmRuns);
    player.goTo("z4");
    const display::Point twelve = player.clip("clock_mc.hit1").bounds().centre();
    player.tap("clock_mc.big");
    player.driver.move({twelve.x, 10});
    // The move had no button held, so the tap alone tied the hand to the pointer. The remainder
    // brings full turns into -180 to 180, and 210 counts as -150.
    EXPECT_NEAR(std::remainder(player.clip("clock_mc.big").pose().rotation, 360), -150, 1);

    player.reenter();
    dragToMark(player, "small", "hit2");
    // Still shut with the small hand right, so re-entering has not left the big one on its mark.
    EXPECT_FALSE(player.has(clockOpen));
    dragToMark(player, "big", "hit1");
    EXPECT_TRUE(player.has(clockOpen));
    EXPECT_EQ(player.driver.device().ads().interstitialRequests(), 1);
}

TEST(Room1, TheLaserNeedsAllThreeGemsAndMixesFromLeftToRight) {
    Player player(1);
    player.playUntil(emeraldSet);
    player.goTo("z9");
    EXPECT_FALSE(player.driver.reach("laser_mc.s1"));
    player.playUntil(sapphireSet);
    player.goTo("z9");

    // Buttons pressed, then the laser's frame after each press. "13" shows 2 then 7, while "31"
    // shows 4 then 2, so order counts. Frames are joined as single digits, one to a press.
    const std::vector<std::pair<std::string, std::string>> pressesAndLooks{
        {"123", "258"}, {"13", "27"}, {"213", "336"}, {"31", "42"}, {"1213", "2557"}, {"1223", "2554"}};
    for (const auto& [presses, looks] : pressesAndLooks) {
        player.reenter();
        std::string seen;
        for (const char button : presses) {
            player.tap(numbered("laser_mc.s", button - '0'));
            seen += std::to_string(player.frame("laser_mc"));
        }
        EXPECT_EQ(seen, looks) << presses;
    }
}

TEST(Room1, ThePadTakesItsCodeOnlyWhenWholeAndOnceEveryMixtureHasBeenSeen) {
    Player player(1);
    player.playUntil(magentaShown);
    player.goTo("z10");
    player.useOn(Keycap1, "j2");
    EXPECT_FALSE(player.object(Keycap1).glow());
    // The keycap went dark at the wrong slot but is still selected, so this tap fills slot 1
    // without selecting it again.
    player.tap("j1");
    EXPECT_TRUE(player.has(slotFilled(1)));
    EXPECT_FALSE(player.driver.reach("n1"));

    for (std::size_t slot = 2; slot <= keycaps.size(); ++slot)
        player.useOn(keycaps[slot - 1], numbered("j", static_cast<int>(slot)));
    // Seven digits for a display that keeps six: the last 5 is dropped, and starting with 0917 is
    // not enough.
    type(player, "0917345");
    EXPECT_EQ(player.clip("swp_txt2").text(), "091734");
    EXPECT_FALSE(player.has(codeAccepted));

    player.playUntil(cyanShown);
    const auto requests = player.driver.device().ads().interstitialRequests();
    player.goTo("z10");
    EXPECT_EQ(player.driver.device().ads().interstitialRequests(), requests + 10);
    type(player, "917");
    // If the wrong 917 stayed, the code would be added behind it and not match.
    player.tap("clr");
    type(player, "0917");
    EXPECT_EQ(player.status().view, "bg1");
    EXPECT_FALSE(player.driver.reach("options"));
    const auto took = player.timeUntil([&] { return player.hasWon(); }, 2s,
                                       [&] {
                                           EXPECT_EQ(player.status().view, "bg1");
                                           EXPECT_TRUE(player.driver.taps().empty());
                                       });
    EXPECT_GT(took, 0ms);
    EXPECT_LE(took, 950ms);
}

TEST(Room1, ClosingTheEmptiedCaseTwiceFreesOnlyTheCase) {
    Player player(1);
    player.playUntil(taken(Remote));
    player.tap("close2");
    // Taps the point rather than the name, as the button may no longer be reachable by name after
    // the first tap.
    player.driver.tap(player.clip("panel2.close2").bounds().centre());
    player.wait(1s);
    EXPECT_EQ(player.status().bar, (std::vector<int>{Emerald, Sapphire, Remote}));
}

} // namespace
} // namespace tallowby::test
