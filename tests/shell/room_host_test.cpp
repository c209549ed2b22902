/*
 * Enters rooms through the shell and plays the room's own part by calling host, to check when the
 * options button shows, when the clock counts and when progress is saved. Time is compared in
 * whole seconds. Rooms 17 to 19 arrive by download here: choosing one only asks for it, and its
 * visit begins once deliverDownload has handed it over.
 */
#include "tests/shell/shell_fixture.hpp"

namespace tallowby::shell {
namespace {

using namespace std::chrono_literals;

using Visit = ShellTest;

TEST_F(Visit, TheRoomReplacesTheIndicatorAndControlsTheOptionsButton) {
    game->enterRoom(3);
    EXPECT_EQ(game->state().inRoom.view, "stub");
    EXPECT_FALSE(game->find("loader_mc").visible());
    host->coverOptions(true);
    EXPECT_FALSE(game->reach("options"));
    host->coverOptions(false);
    EXPECT_TRUE(game->reach("options"));
    host->hideOptions();
    EXPECT_FALSE(game->reach("options"));

    // A new visit brings back the button that hideOptions took away.
    completeRoom();
    game->tap("nextbtnn");
    choose(3);
    EXPECT_TRUE(game->reach("options"));
}

TEST_F(Visit, OnlyTheOptionsPanelHoldsTheClock) {
    game->enterRoom(3);
    // Going to the background does not stop the clock: 2500 ms still count as 2.
    game->background();
    game->wait(2500ms);
    EXPECT_EQ(seconds(3), 2);

    openOptions();
    EXPECT_FALSE(game->reach("stub"));
    game->wait(1min);
    game->tap("closeOp");
    game->tap("closeOp"); // A second click must not start a second clock.
    game->wait(2900ms);
    EXPECT_TRUE(game->reach("stub"));
    EXPECT_FALSE(game->reach("closeOp"));
    // 2 from before and 2 from the last 2900 ms. The minute under the panel adds nothing, and a
    // second clock would have counted the end twice.
    EXPECT_EQ(seconds(3), 4);
}

TEST_F(Visit, TheClockEndsWithTheVisitAndGoesOnInTheNext) {
    game->enterRoom(3);
    game->wait(2500ms);
    openOptions();
    game->tap("closeOp");
    game->tap("levelSelectBtn"); // While the panel slides out, with the clock running again.
    game->wait(1min);
    EXPECT_EQ(screen(), "levelpage");
    choose(3);
    game->wait(1s);
    // 2 seconds from the first visit and 1 from this one; the minute on the level page is not
    // counted.
    EXPECT_EQ(seconds(3), 3);
}

TEST_F(Visit, ARoomThatStartsUnderTheOpenPanelWaitsForItToClose) {
    game->enterRoom(3);
    openOptions();
    game->tap("levelSelectBtn");
    game->tap("levl4");
    // Opened straight after the choice, so the room begins underneath and its clock has to wait
    // for the panel.
    openOptions();
    game->wait(1min);
    EXPECT_EQ(seconds(4), 0);
    EXPECT_FALSE(game->reach("stub"));
    game->tap("closeOp");
    game->wait(1s);
    EXPECT_EQ(seconds(4), 1);
}

TEST_F(Visit, ARoomMayCompleteUnderTheOpenPanel) {
    game->enterRoom(3);
    openOptions();
    host->scoreFunc();
    // Closing the panel would restart the clock of an unfinished room, but this one has been
    // scored.
    game->tap("closeOp");
    game->wait(5s);
    EXPECT_EQ(seconds(3), 0) << "a finished room's clock stays stopped";

    openOptions();
    host->escapepage();
    game->tap("nextbtnn");
    EXPECT_EQ(screen(), "levelpage");
}

TEST_F(Visit, AFetchedRoomArrivesOnlyInTheVisitThatAskedForIt) {
    goToTitle();
    game->tap("play_btn");
    choose(17);
    EXPECT_THAT(downloads.at(0).address, testing::MatchesRegex("file:///.*/games/vellumcrest/level17.pack"));
    openOptions();
    game->tap("levelSelectBtn");
    choose(18);
    // Hands over room 17, whose visit is over; it must neither open nor end the wait for 18.
    deliverDownload();
    game->wait(5s);
    EXPECT_EQ(game->state().room, 0);
    EXPECT_TRUE(game->find("loader_mc").visible());

    deliverDownload();
    game->wait(5s);
    EXPECT_EQ(game->state().room, 18);
    EXPECT_EQ(seconds(17), 0);
    EXPECT_EQ(seconds(18), 5);
}

TEST_F(Visit, AFetchedRoomCountsNoTimeUntilItHasArrived) {
    goToTitle();
    game->tap("play_btn");
    choose(17);
    openOptions();
    // There is no room to time yet, so closing the panel must not start the clock.
    game->tap("closeOp");
    game->wait(1min);
    EXPECT_EQ(seconds(17), 0);
    deliverDownload();
    game->wait(2500ms);
    EXPECT_EQ(seconds(17), 2);
}

TEST_F(Visit, ACompletionSavesOnceWithTheScoreInWhicheverOrderTheRoomAsks) {
    const struct {
        int room;
        bool savesFirst;
        bool fetched;
    } cases[] = {{3, true, false}, {3, false, false}, {17, true, true}};
    for (const auto& [room, savesFirst, fetched] : cases) {
        SCOPED_TRACE(room);
        // A fresh game for each case, so flushes counts the saves of one completion.
        start();
        if (!fetched) {
            game->enterRoom(room);
        } else {
            goToTitle();
            game->tap("play_btn");
            choose(room);
            deliverDownload();
        }
        game->wait(4s);
        if (savesFirst)
            host->incFunc();
        host->scoreFunc();
        if (!savesFirst)
            host->incFunc();
        const auto& store = dynamic_cast<platform::MemoryStore&>(game->device().store());
        EXPECT_EQ(store.flushes, 1);
        // 4 seconds give 5,000,000 / 4.
        EXPECT_EQ(store.flushed.at(display::numbered("gameScore", room)), 1'250'000);
        EXPECT_EQ(store.flushed.at(display::numbered("timeCount", room)), 4);
    }
}

TEST_F(Visit, ScoringAFetchedRoomSavesExceptInTheLast) {
    for (const int room : {18, 19}) {
        start();
        goToTitle();
        game->tap("play_btn");
        choose(room);
        deliverDownload();
        game->wait(5s);
        host->scoreFunc();
        const platform::Store& store = game->device().store();
        EXPECT_EQ(store.find(display::numbered("gameScore", room)), 1'000'000);
        // The score is found in the store either way, so selectCnt is what tells a save: present
        // for 18, absent for 19.
        EXPECT_EQ(store.find("selectCnt").has_value(), room == 18);
    }
}

} // namespace
} // namespace tallowby::shell
