/*
 * Plays room 4 by tapping its clips and checks that right answers are refused before their clues,
 * that a drawer leaves an open panel's blocker up, and that the last lock ends the room. Each test
 * brings a fresh Player to a chosen step, acts, then moves time on with wait before reading flags
 * and frames. The dial helper enters an answer without waiting for the lock's reply, so a test can
 * still act in between.
 */
#include "rooms/room04/objects.hpp"
#include "tests/walkthroughs/player.hpp"

#include <gtest/gtest.h>

namespace tallowby::test {
namespace {

using namespace rooms::room04;
using engine::open;

/// Returns right on the last tap, before any delay has run.
void dial(Player& player, const std::string& view, const std::string& lock, const std::vector<int>& frames) {
    player.goTo(view);
    player.wait(200ms);
    int number = 0;
    for (const int frame : frames) {
        const std::string path = display::numbered(lock + ".s", ++number);
        // The number of taps is worked out once, before the first tap: from frame 1 to 7 takes
        // six. A wheel already past its target gets none and fails the check below.
        for (int turns = frame - player.frame(path); turns > 0; --turns)
            player.driver.tap(path);
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_EQ(player.frame(path), frame);
    }
}

TEST(Room4, LocksRefuseTheirAnswersUntilTheClueHasBeenShown) {
    const struct {
        int number;
        const char* view;
        Done lastStepBeforeClue;
        std::vector<int> answer;
    } locks[] = {
        {1, "zoom5", taken(WeatherCard), {7, 9, 6, 1}},
        {3, "zoom15", taken(ProgrammeCard), {2, 4, 8, 10}},
        {5, "zoom22", televisionOn, {4, 8, 6, 3}},
        {6, "zoom23", tapeFitted, {6, 7, 10, 1}},
    };
    Player player(4);
    // All four locks share one player, so each row starts from what the rows before it left
    // behind.
    for (const auto& lock : locks) {
        player.playUntil(lock.lastStepBeforeClue);
        dial(player, lock.view, display::numbered("sollu", lock.number), lock.answer);
        player.wait(1s);
        EXPECT_FALSE(player.has(open(lock.number))) << lock.view;
    }
}

TEST(Room4, TheTelevisionCannotBeTunedWhileTheTransmitterIsOff) {
    Player player(4);
    player.goTo("zoom18");
    player.tap("tv.zss36");
    dial(player, "zoom19", "sollu4", {1, 3, 4, 2});
    player.wait(1s);
    EXPECT_FALSE(player.has(televisionTuned));
}

TEST(Room4, ACardOpenedAsItsLockGivesWayDoesNotComeBack) {
    Player player(4);
    player.playUntil(lookIs(WeatherCard, 2));
    dial(player, "zoom5", "sollu1", {7, 9, 6, 1});
    // Tapped before the lock's delay has run. The two ASSERTs below confirm that the cabinet did
    // open while panel 1 was up, without which the last check would prove nothing.
    player.driver.tap("stobj1");
    player.wait(1s);
    ASSERT_TRUE(player.has(upperCabinetOpen));
    ASSERT_EQ(player.status().panel, 1);
    player.closePanel();
    EXPECT_FALSE(player.object(WeatherCard).inSight());
}

TEST(Room4, TheDrawerLeavesTheBlockerUpUnderAnOpenPanel) {
    Player player(4);
    player.playUntil(taken(DrawerKey));
    player.goTo("zoom16");
    player.tap("thing4");
    player.goTo("zoom3");
    player.select(DrawerKey);
    player.driver.tap("hitstobj2");
    player.driver.tap("stobj4");
    player.wait(2s);
    // This frame shows that the drawer has run, so a blocker still visible now belongs to the
    // panel.
    EXPECT_EQ(player.frame("place2"), 5);
    EXPECT_TRUE(player.clip("panel_stop_mc").visible());
}

TEST(Room4, TheTapePlaysOnceAndItsLastCaptionStays) {
    Player player(4);
    player.playUntil(tapeFitted);
    player.driver.tap("place5.zss36");
    // The blocker is still up after 3250 ms and gone after 3350, which pins the end of the tape
    // between the two.
    player.wait(3250ms);
    EXPECT_EQ(player.frame("place5"), 4);
    EXPECT_TRUE(player.clip("panel_stop_mc").visible());
    player.wait(100ms);
    EXPECT_FALSE(player.clip("panel_stop_mc").visible());
    player.reenter();
    EXPECT_EQ(player.frame("place5"), 5);
}

TEST(Room4, TheLastTapHidesTheOptionsAndEndsTheRoomEvenIfBackFollows) {
    Player player(4);
    player.playUntil(tapePlayed);
    dial(player, "zoom23", "sollu6", {6, 7, 10, 1});
    // No time has passed since the last tap, so the options must already be out of reach.
    EXPECT_THROW(player.driver.tap("options"), drive::DriveError);
    player.driver.tap("back_btn");
    player.wait(1050ms);
    EXPECT_FALSE(player.hasWon());
    player.wait(1s);
    EXPECT_TRUE(player.hasWon());
}

} // namespace
} // namespace tallowby::test
