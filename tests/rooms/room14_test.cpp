/*
 * Plays room 14 to a chosen state and then checks rules that depend on order, on time or on a view
 * being shown anew. goTo and reenter bring up a new showing, which can lift the dark or clear
 * half-done puzzle marks, while flags such as wordSpelt are read apart from what the clips show.
 * Waits separate an input from its delayed effect.
 */
#include "rooms/room14/objects.hpp"
#include "tests/walkthroughs/player.hpp"

#include <gtest/gtest.h>

namespace tallowby::test {
namespace {

using namespace rooms::room14;
using display::numbered;

// Turns puzz6.s1 onwards to the given looks in order and leaves tiles past the end of the list
// alone: {2, 3, 4, 5} touches s1 to s4.
void setTiles(Player& player, const std::vector<int>& looks) {
    int tile = 0;
    for (const int look : looks)
        player.turnTo(numbered("puzz6.s", ++tile), look);
}

TEST(Room14, TheLampsThinTheDarkAndTheNextShowingLiftsIt) {
    Player player(14);
    EXPECT_FALSE(player.driver.reach("zs7"));
    player.playUntil(lampLit(4));
    player.wait(1s);
    EXPECT_NEAR(player.clip("black").pose().alpha, 0.2, 0.01);
    EXPECT_FALSE(player.driver.reach("hit3"));
    EXPECT_TRUE(player.clip("darknote").visible());
    EXPECT_TRUE(player.clip("dusk").visible());

    player.goTo("zoom3");
    EXPECT_FALSE(player.driver.reach("back_btn"));
    player.goTo("bg1");
    EXPECT_FALSE(player.clip("black").visible());
    EXPECT_FALSE(player.clip("darknote").visible());
    EXPECT_FALSE(player.clip("dusk").visible());
    EXPECT_TRUE(player.driver.reach("hit3"));
}

TEST(Room14, ASpindleTakesOneReelOnceArmedAndOnceTheNoticeIsRead) {
    Player player(14);
    player.playUntil(taken(BottomReel));
    // Reports success by the object no longer being held, so a false result also proves that the
    // refused object was kept.
    const auto takes = [&](int armed, int object) {
        player.goTo("zoom20");
        player.tap(numbered("puz.s", armed));
        player.useOn(object, "puz.ss1");
        return !player.holds(object);
    };
    EXPECT_FALSE(takes(1, MiddleReel));
    player.goTo("zoom19");
    EXPECT_FALSE(takes(2, MiddleReel));
    // Here the arming is right and the object is wrong; the refusal leaves it selected.
    EXPECT_FALSE(takes(1, LockerValve));
    EXPECT_EQ(player.status().selected, LockerValve);
    EXPECT_TRUE(takes(1, MiddleReel));
    // The middle reel is still on its spindle in the new showing, so another reel is refused
    // there.
    player.reenter();
    EXPECT_FALSE(takes(1, TopReel));
}

TEST(Room14, TheSignWantsItsWordsInTurnInOneShowingAndOpensThoughLeftAtOnce) {
    const std::vector<std::vector<int>> words{
        {2, 3, 4, 5}, {1, 13, 12, 11, 10}, {1, 1, 8, 1, 1, 1, 9, 7, 6}, {1, 1, 16, 1, 1, 14, 15, 17}};
    Player player(14);
    player.playUntil(valveIn(3));
    player.wait(100ms);
    setTiles(player, words[0]);
    EXPECT_TRUE(player.has(wordSpelt(1)));
    // By 300 ms after a spelt word the tiles are back at 1, so an entry of 1 in the next word
    // leaves its tile as it is.
    player.wait(300ms);
    EXPECT_EQ(player.frame("puzz6.s1"), 1);
    EXPECT_EQ(player.frame("puzz6.done1"), 2);
    EXPECT_EQ(player.frame("puzz6.done2"), 1);
    // A new showing clears the done marks, and the second word then counts for nothing until the
    // first is spelt again.
    player.reenter();
    EXPECT_EQ(player.frame("puzz6.done1"), 1);
    setTiles(player, words[1]);
    EXPECT_FALSE(player.has(wordSpelt(2)));
    EXPECT_EQ(player.frame("puzz6.done2"), 1);

    player.reenter();
    for (const std::vector<int>& word : words) {
        player.wait(300ms);
        setTiles(player, word);
    }
    // Leaves straight after the fourth word, so the opening has to finish while another view is
    // shown.
    player.tap("back_btn");
    player.wait(1s);
    player.goTo("zoom32");
    player.tap("thing2");
    EXPECT_TRUE(player.holds(TicketWallet));
}

// Seen from afar, the light box keeps its swallows in the glare until they have been read on its close-up, and then
// agrees with it: the swallows, and once it is set right, its arrows and lit tokens.
TEST(Room14, TheLightBoxLightsItsTokensOnceItsArrowsFollowTheSwallows) {
    Player player(14);
    EXPECT_EQ(player.frame("swallows"), 1);
    player.playUntil(lightBoxSeen);
    player.goTo("bg1");
    EXPECT_EQ(player.frame("swallows"), 2);
    EXPECT_EQ(player.frame("lightbox"), 1);
    player.goTo("zoom28");
    int dial = 0;
    // Three presses on s1, one on s2, none on s3 and two on s4. The lit frame must still be 1
    // before each press, so it may not change early.
    for (const int presses : {3, 1, 0, 2}) {
        ++dial;
        for (int press = 0; press < presses; ++press) {
            EXPECT_EQ(player.frame("puzz7.lit"), 1);
            player.tap(numbered("puzz7.s", dial));
        }
    }
    player.wait(300ms);
    EXPECT_TRUE(player.has(lightBoxLit));
    EXPECT_EQ(player.frame("puzz7.lit"), 2);
    player.goTo("bg1");
    EXPECT_EQ(player.frame("lightbox"), 2);
}

TEST(Room14, EitherDoorTakesTheKeyAndEitherHandleEndsTheRoomOnTime) {
    for (const auto& [view, time] : {std::pair{"bg1", 1900ms}, std::pair{"zoom43", 2200ms}}) {
        SCOPED_TRACE(view);
        Player player(14);
        player.playUntil(taken(ExitKey));
        player.goTo(view);
        player.useOn(ExitKey, "hitstobj16");
        EXPECT_TRUE(player.has(exitUnlocked));
        player.tap("zs5");
        EXPECT_FALSE(player.driver.reach("options"));
        // For bg1 this is 1899 ms, when nothing is won and nothing can be tapped; the win comes at
        // 1900.
        player.wait(time - 1ms);
        EXPECT_FALSE(player.clip("next1").visible());
        EXPECT_TRUE(player.driver.taps().empty());
        player.wait(1ms);
        EXPECT_TRUE(player.hasWon());
    }
}

} // namespace
} // namespace tallowby::test
