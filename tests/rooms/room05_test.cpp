#include "rooms/room05/objects.hpp"
#include "tests/walkthroughs/player.hpp"

#include <gtest/gtest.h>

namespace tallowby::test {
namespace {

using namespace rooms::room05;

TEST(Room5, TheCupboardLockRefusesItsAnswerUntilTheNoteIsRead) {
    Player player(5);
    const Goal lock = setDials("zoom17", "so2", {4, 1, 7, 10}, rightCupboardOpen);
    player.goTo(lock.place);
    lock.act(player);
    player.wait(1s);
    EXPECT_FALSE(player.has(rightCupboardOpen));
    EXPECT_EQ(player.driver.device().ads().interstitialRequests(), 0);

    player.playUntil(rightCupboardOpen);
    EXPECT_EQ(player.status().view, "zoom15");
    EXPECT_FALSE(player.holds(FieldNote));
    EXPECT_EQ(player.driver.device().ads().interstitialRequests(), 2);
}

// The tiles refuse their picture until the postcard's picture is seen, so until then they must not show it.
TEST(Room5, TheTilePictureStaysUnderItsSheetUntilThePostcardsPictureIsSeen) {
    Player player(5);
    player.playUntil(taken(Postcard));
    player.goTo("zoom11");
    EXPECT_TRUE(player.clip("cloth").visible());
    // Turned over right there, the postcard lifts the sheet at once; and it stays off on coming back.
    player.select(Postcard);
    player.tap("zs1");
    player.closePanel();
    EXPECT_FALSE(player.clip("cloth").visible());
    player.goTo("zoom10");
    player.goTo("zoom11");
    EXPECT_FALSE(player.clip("cloth").visible());
}

TEST(Room5, TheFishDoesNotLiftTheBlockerUnderAnOpenPanel) {
    Player player(5);
    player.goTo("zoom12");
    player.tap("thing2");
    player.playUntil(taken(FishFood));
    player.goTo("zoom3");
    player.useOn(FishFood, "hitstobj1");
    player.select(FieldNote);
    player.wait(4s);
    EXPECT_EQ(player.frame("place1"), 79);
    EXPECT_FALSE(player.driver.reach("back_btn"));
    player.closePanel();
    EXPECT_TRUE(player.driver.reach("back_btn"));
}

TEST(Room5, TheDoorHidesTheOptionsAtOnceAndEndsTheRoomOnTheMainViewWithinTwoSeconds) {
    Player player(5);
    player.playUntil(taken(DoorKey));
    player.goTo("zoom31");
    player.useOn(DoorKey, "hitstobj5");
    EXPECT_FALSE(player.driver.reach("options"));
    // The room takes no tap from here on: it steps back to the main view, and ends there.
    const auto none = [&] { EXPECT_TRUE(player.driver.taps().empty()); };
    const auto back = player.timeUntil([&] { return player.status().view == "bg1"; }, 3s, none);
    const auto took = player.timeUntil([&] { return player.hasWon(); }, 3s,
                                       [&] {
                                           none();
                                           EXPECT_EQ(player.status().view, "bg1");
                                       });
    EXPECT_GT(took, 0ms);
    EXPECT_GT(back + took, 1s);
    EXPECT_LE(back + took, 2s);
}

} // namespace
} // namespace tallowby::test
