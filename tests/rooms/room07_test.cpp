/*
 * Plays room 7 and checks its pot lock, a wrongly used scarab, finds taken from afar and the door
 * that ends the room. Most tests drive a Player, but the last one enters the room on a bare stage
 * with AdWatch as its host. It needs that because the bar has to be read inside the call that asks
 * for the ad, not afterwards.
 */
#include "display/stage.hpp"
#include "engine/room.hpp"
#include "platform/files.hpp"
#include "platform/package.hpp"
#include "rooms/registry.hpp"
#include "rooms/room07/objects.hpp"
#include "tests/walkthroughs/player.hpp"

#include <gtest/gtest.h>

namespace tallowby::test {
namespace {

using namespace rooms::room07;

TEST(Room7, ThePotLockRefusesItsAnswerWhileOnePotIsUnseen) {
    Player player(7);
    // zoom15 is left out here and visited at the end of the first pass below. The same answer is
    // therefore refused on pass one and accepted on pass two.
    for (const char* pot : {"zoom12", "zoom13", "zoom14"})
        player.goTo(pot);
    const Goal lock = setDials("zoom16", "bpuz3", {4, 1, 3, 2}, potLockOpen);
    for (const bool allSeen : {false, true}) {
        player.goTo(lock.place);
        lock.act(player);
        player.wait(100ms);
        EXPECT_EQ(player.has(potLockOpen), allSeen);
        player.goTo("zoom15");
    }
}

TEST(Room7, AWrongSocketBlocksEverythingAndGivesTheScarabBack) {
    Player player(7);
    player.playUntil(taken(Scarab));
    player.goTo("zoom4");
    player.useOn(Scarab, "hitstobj4");
    // One millisecond short of the return: the scarab is hidden at 1199 ms and back at 1200.
    player.wait(1199ms);
    EXPECT_FALSE(player.object(Scarab).visible());
    EXPECT_FALSE(player.driver.reach("back_btn"));
    player.wait(1ms);
    EXPECT_TRUE(player.object(Scarab).visible());
    EXPECT_FALSE(player.driver.reach("hitstobj4"));
    // Playing on to the end shows that the mistake doesn't make the room unwinnable.
    player.win();
}

TEST(Room7, TheDoorHidesTheOptionsAtOnceAndEndsTheRoomTwoSecondsLater) {
    Player player(7);
    player.playUntil(taken(DoorKey));
    player.goTo("zoom22");
    EXPECT_FALSE(player.holds(Casket));
    player.useOn(DoorKey, "hitstobj9");
    EXPECT_TRUE(player.driver.taps().empty());
    player.wait(1999ms);
    EXPECT_FALSE(player.hasWon());
    player.wait(1ms);
    EXPECT_TRUE(player.hasWon());
    // Counts the requests of the whole run, so an ad added or dropped at an earlier step changes
    // this number too.
    EXPECT_EQ(player.driver.device().ads().interstitialRequests(), 5);
}

TEST(Room7, WhatTheDrawersAndTheCotOfferCanBeTakenFromTheMainView) {
    Player player(7);
    player.playUntil(stepLockOpen);
    player.goTo("bg1");
    player.tap("tab1.thing1");
    EXPECT_TRUE(player.holds(Shears));

    player.playUntil(cotCut);
    player.goTo("bg1");
    player.tap("cot.thing2");
    EXPECT_TRUE(player.holds(SunDisc));
    EXPECT_EQ(player.status().view, "bg1");
}

TEST(Room7, TheBagShowsTheTrunkBehindItOpenOnceItsLockIsSolved) {
    Player player(7);
    player.playUntil(boxOpen);
    EXPECT_EQ(player.frame("sop"), 1);
    player.playUntil(trunkOpen);
    player.goTo("zoom9");
    EXPECT_EQ(player.frame("sop"), 2);
    // The trunk's find is out of reach from here, although the trunk shows open.
    EXPECT_FALSE(player.driver.reach("sop.thing7"));
}

/// Notes what the bar holds when an ad is asked for.
struct AdWatch final : shell::RoomHost {
    void coverOptions(bool) override {}
    void hideOptions() override {}
    void startClock() override {}
    void stopClock() override {}
    void incFunc() override {}
    void scoreFunc() override {}
    // Needs room to be set and alive, since lock() on an expired pointer gives null. The bar is
    // stored by value, so later changes to the room don't alter what was noted.
    void interAdFun() override { barsAtAds.push_back(room.lock()->status().bar); }
    void escapepage() override {}
    const chance::Chance& chance() override { return source; }

    std::weak_ptr<engine::Room> room;
    std::vector<std::vector<int>> barsAtAds;
    // The fixed seed repeats the same draws on each run.
    chance::Chance source = chance::seededChance(1);
};

TEST(Room7, TheDoorKeyHasLeftTheBarWhenTheAdIsAskedFor) {
    // Locals are destroyed in reverse order, so the stage outlives the host and the test's own
    // hold on the room.
    display::Stage stage;
    AdWatch host;
    const auto content = platform::loadLibrary(platform::resourceDirectory() / "room07.pack");
    host.room = engine::Room::enter(stage.root(), content,
                                    std::make_shared<engine::RoomDefinition>(rooms::definitionOf(7)), host);
    const auto room = host.room.lock();
    const auto tap = [&](std::string_view path) {
        const auto at = stage.pointer().reach(room->clip()[path]);
        // Leaves only the lambda on failure; the test goes on to its next tap.
        ASSERT_TRUE(at) << path;
        stage.pointer().down(*at);
        stage.pointer().up(*at);
    };
    stage.advance(10ms);
    room->take(DoorKey);
    room->goTo("zoom22");
    tap("storagedevice.stobj8");
    tap("hitstobj9");
    // Must be an ASSERT, because the next line indexes the first entry.
    ASSERT_EQ(host.barsAtAds.size(), 1U);
    EXPECT_TRUE(host.barsAtAds[0].empty());
}

} // namespace
} // namespace tallowby::test
