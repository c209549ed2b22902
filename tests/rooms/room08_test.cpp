/*
 * Plays room 8 and checks its clue-bound locks, the needle's two opening positions, how emptied
 * containers look from the main view, and the glass pieces with their tip. Tests reach their
 * starting point with playUntil or, where one source must stay untouched, by achieving the
 * walkthrough's goals one at a time. Where a test expects a clip to be hidden or out of reach, it
 * often asserts first that the clip exists, so that a mistyped name can't pass for success.
 */
#include "rooms/room08/objects.hpp"
#include "tests/walkthroughs/player.hpp"

#include <gtest/gtest.h>

#include <tuple>

namespace tallowby::test {
namespace {

using namespace rooms::room08;

// Returns right after the third star without waiting, so what the tracing sets off may still be to
// come when the caller acts.
void trace(Player& player) {
    player.playUntil(quillFitted);
    for (const char* star : {"b2", "b3", "b1"})
        player.tap(star);
}

TEST(Room8, NoLockTakesInputBeforeItsClue) {
    Player player(8);
    // Only the first entry spells out std::pair. The element type is deduced from it, and the
    // other braces are converted to that type.
    for (const auto& [view, part] : {std::pair{"page14", "cub_pw.p1"},
                                     {"astro_page", "needle"},
                                     {"draw_pass", "draw_pass.d1"},
                                     {"drawnum", "drawnum.s1"},
                                     {"page4", "bot"}}) {
        player.goTo(view);
        ASSERT_TRUE(player.clip(part)) << part;
        EXPECT_FALSE(player.driver.reach(part)) << part;
    }
}

TEST(Room8, TheNeedleOpensOnItsSixthAndSeventeenthStepsOnly) {
    Player player(8);
    player.playUntil(cometChartSeen);
    player.goTo("astro_page");
    for (int taps = 1; taps <= 30; ++taps) {
        player.tap("needle");
        // The flag isn't kept: it holds after tap 6, is gone again from 7 to 16, returns at 17 and
        // is gone from 18 on.
        EXPECT_EQ(player.has(needleSet), taps == 6 || taps == 17) << taps;
    }
}

TEST(Room8, TheNeedleLockLooksOpenOnlyOnceItIsShownAgain) {
    Player player(8);
    player.playUntil(cometChartSeen);
    player.goTo("astro_page");
    for (int taps = 0; taps < 6; ++taps)
        player.tap("needle");
    ASSERT_TRUE(player.has(needleSet));
    // The flag is already set, but the lock's picture changes only when the view is shown again.
    EXPECT_EQ(player.frame("needle_lock"), 1);
    player.goTo("page9");
    player.goTo("astro_page");
    EXPECT_EQ(player.frame("needle_lock"), 2);
}

TEST(Room8, WhatHasBeenEmptiedIsSeenOpenFromTheMainView) {
    // Each row gives the object whose taking empties the prop, the prop on the main view and the
    // frame it must show there.
    const std::tuple<Object, const char*, int> emptied[] = {
        {RightCrank, "com_pass", 4}, {CometChart, "dial_cabinet", 2}, {Planet, "cupboard", 2},
        {Eyepiece, "drawer1", 2},    {Inkwell, "drawer2", 2},         {DoorKey, "photo_frame", 3}};
    for (const auto& [object, prop, frame] : emptied) {
        // A fresh player for each row keeps the rows independent of one another and of their
        // order.
        Player player(8);
        player.playUntil(n(object));
        player.goTo("main_page");
        EXPECT_EQ(player.frame(prop), frame) << prop;
    }
}

// Its close-up always finds the lid on again, so from afar it is seen shut too.
TEST(Room8, TheEmptiedPotIsSeenShutFromTheMainView) {
    Player player(8);
    player.playUntil(n(Clockwork));
    player.goTo("main_page");
    EXPECT_EQ(player.frame("turning_pot"), 1);
}

TEST(Room8, AMissKeepsTheSelection) {
    Player player(8);
    player.playUntil(n(Lens));
    player.goTo("page20");
    player.useOn(Lens, "hit1_mc");
    EXPECT_FALSE(player.has(lensFitted));
    EXPECT_EQ(player.status().selected, Lens);
}

TEST(Room8, AChartUsedUpWhileItsPanelIsOpenStaysGone) {
    Player player(8);
    trace(player);
    player.select(StarChart);
    player.wait(1s);
    // Makes sure that the chart's panel really was open when the chart was used up.
    ASSERT_EQ(player.status().panel, 2);
    player.closePanel();
    EXPECT_FALSE(player.holds(StarChart));
    EXPECT_FALSE(player.object(StarChart).inSight());
}

TEST(Room8, ATracedPlateNeverAsksForASecondTracing) {
    Player player(8);
    trace(player);
    player.tap("slab");
    player.goTo("main_page");
    for (const char* part : {"hit13", "slab", "slab1"})
        player.tap(part);
    player.wait(1s);
    // Being able to reach this object shows that the taps brought up nothing that covers it.
    EXPECT_TRUE(player.driver.reach("object12"));
}

// The cushion's piece is offered in the green cabinet as well; taken there, the cushion must not promise it still.
TEST(Room8, TheCushionShowsNoGlassOnceItsPieceIsTakenInTheCabinet) {
    Player player(8);
    // Skips the goals on page5, so the cushion's own piece is still untaken when the cabinet's is
    // picked up. The loop has no bound of its own and relies on the chart coming before the goals
    // run out.
    for (std::size_t goal = 0; !player.has(n(CometChart)); ++goal)
        if (player.walkthrough.goals[goal].place.view != "page5")
            player.achieve(goal);
    player.tap("glass7");
    ASSERT_TRUE(player.has(q(7)));
    for (const char* view : {"page5", "main_page"}) {
        player.goTo(view);
        EXPECT_EQ(player.frame("chair"), 1) << view;
        ASSERT_TRUE(player.clip("chair.char.tip")) << view;
        EXPECT_FALSE(player.clip("chair.char.tip").visible()) << view;
    }
    player.goTo("page5");
    player.tap("chair.char");
    EXPECT_FALSE(player.clip("chair.glass7").visible());
}

TEST(Room8, TheTipCountsTheGlassWhileItIsPressed) {
    Player player(8);
    for (const auto& [piece, text] : {std::pair{"glass4", "1 glass piece"}, {"glass9", "2 glass pieces"}}) {
        player.tap(piece);
        const display::Point at = player.object(Glass).bounds().centre();
        // The press is held while the tip is read; the release and a tap elsewhere then take the
        // tip down. The two rounds cover both wordings, singular for one piece and plural for two.
        player.driver.down(at);
        EXPECT_TRUE(player.clip("name_mc").visible());
        EXPECT_EQ(player.clip("name_mc.name_txt").text(), text);
        player.driver.up(at);
        player.driver.tap(display::Point{540, 20});
        EXPECT_FALSE(player.clip("name_mc").visible());
    }
}

} // namespace
} // namespace tallowby::test
