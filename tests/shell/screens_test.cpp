/*
 * Walks the shell's screens from the preloader through title, room selection and score page to the
 * totals, checking what can be tapped, what is shown and what the device's audio, ads and browser
 * were asked to do. Tests that need stored progress pass a scratch folder to start, and a second
 * start on that folder stands for running the game again. Waits are set just before or after a
 * slide or fade ends, to show which taps count meanwhile. Logs of ads and links are often emptied
 * as they are read, so an expectation sees only the newest calls.
 */
#include "tests/shell/shell_fixture.hpp"

#include "platform/files.hpp"
#include "tests/support/scratch_folder.hpp"

namespace tallowby::shell {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

using Screens = ShellTest;

// The totals are reached by jumping to this frame, and screen() then gives the frame number as
// text.
constexpr int totalsFrame = 7;

TEST_F(Screens, ThePreloaderStaysForAHundredFramesAndASecond) {
    // A hundred frames at 30 a second take 3333 ms; with the second that makes 4333, between this
    // check and the one 40 ms later.
    game->wait(4330ms);
    EXPECT_EQ(screen(), "1");
    EXPECT_FALSE(audio().playing);
    game->wait(40ms);
    EXPECT_EQ(screen(), "playPage");
    EXPECT_TRUE(audio().playing);
    game->wait(10s);
    EXPECT_EQ(screen(), "playPage");
    // Nothing may be scheduled or moving once the title has settled, even after ten seconds.
    EXPECT_FALSE(game->stage().clock().nextDue() || game->stage().clock().tweening())
        << "the title must be at rest";
}

TEST_F(Screens, TheExitDialogFadesOnNoAndQuitsOnYes) {
    game->back();
    game->tap("no_btn");
    game->wait(700ms);
    EXPECT_FALSE(game->reach("yes_btn"));
    goToTitle();
    EXPECT_FALSE(shell().hasQuit());

    game->back();
    // The dialog has faded out once already, so opening it again must restore its full alpha.
    EXPECT_EQ(game->find("gamesClose_mc").pose().alpha, 1);
    EXPECT_EQ(screen(), "playPage");
    // Asked for again while it fades, it stays.
    game->tap("no_btn");
    game->wait(300ms);
    // The fade is still under way here, and the request must cancel it; otherwise the dialog would
    // be gone a second later.
    game->back();
    game->wait(1s);
    EXPECT_TRUE(game->reach("yes_btn"));
    EXPECT_EQ(game->find("gamesClose_mc").pose().alpha, 1);
    game->tap("yes_btn");
    EXPECT_TRUE(shell().hasQuit());
    EXPECT_FALSE(audio().playing);
}

TEST_F(Screens, RoomSelectionSlidesOnePageAtATime) {
    // Collects the numbers of the levl clips that can be tapped now and skips other controls, so
    // the result is the page in view.
    const auto roomsInReach = [this] {
        std::vector<int> rooms;
        for (const drive::Tap& tap : game->taps())
            if (const auto room = display::numberIn(tap.clip.name(), "levl"))
                rooms.push_back(*room);
        return rooms;
    };
    goToTitle();
    game->tap("play_btn");
    EXPECT_THAT(roomsInReach(), ElementsAre(17, 18, 19));
    EXPECT_FALSE(game->reach("prevlevel"));

    // nextlevel leads towards the lower rooms: from 17 to 19 on to 13 to 16, and at last to 1 to
    // 4, where the button goes out of reach.
    for (const int first : {13, 9, 5, 1}) {
        game->tap("nextlevel");
        game->wait(500ms);
        game->tap("prevlevel"); // Ignored during the slide.
        game->wait(500ms);
        EXPECT_THAT(roomsInReach(), ElementsAre(first, first + 1, first + 2, first + 3));
    }
    EXPECT_FALSE(game->reach("nextlevel"));

    game->tap("prevlevel");
    game->wait(1s);
    choose(8);
    EXPECT_EQ(game->state().room, 8);
    completeRoom();
    game->tap("nextbtnn");
    EXPECT_THAT(roomsInReach(), ElementsAre(5, 6, 7, 8)) << "it opens on the page of the room played last";
}

TEST_F(Screens, RoomsAboveTheStoredCountStayClosed) {
    const ScratchFolder data;
    platform::replaceFile(data / "Tallowby.json", R"({"selectCnt": 17})");
    start(data.path());
    goToTitle();
    game->tap("play_btn");
    // Frame 2 is an open room and frame 1 a closed one; a stored count of 17 still includes room
    // 17 itself.
    EXPECT_EQ(game->find("levl17").frame(), 2);
    EXPECT_EQ(game->find("levl18").frame(), 1);
    EXPECT_FALSE(game->reach("levl18"));
}

TEST_F(Screens, AScoreIsShownAndOutlivesTheGame) {
    const ScratchFolder data;
    start(data.path());
    game->enterRoom(2);
    // 100.5 seconds count as 100, and 5,000,000 / 100 gives the 50000 shown.
    game->wait(100'500ms);
    completeRoom();
    EXPECT_EQ(screen(), "escapepage");
    EXPECT_EQ(game->state().room, 0);
    EXPECT_EQ(game->find("levelscore_txt").text(), "50000");

    // Only the folder links this game to the last one, so the values below must have been written
    // to disk.
    start(data.path());
    EXPECT_EQ(seconds(2), 100);
    EXPECT_EQ(shell().progress().gameScore(2), 50000);
}

TEST_F(Screens, TheTotalsAddUpEveryRoomAndLeadBackToTheStoredProgress) {
    const ScratchFolder data;
    platform::replaceFile(data / "Tallowby.json",
                          R"({"gameScore1": 700, "timeCount1": 3700, "gameScore19": 42, "timeCount19": 20})");
    start(data.path());
    game->enterRoom(1);
    game->wait(5500ms);
    shell().clip().goTo(totalsFrame);
    EXPECT_EQ(screen(), "7");
    // 3700 stored, 5 played and 20 from room 19 make 3725 seconds, which is 62 minutes and 5
    // seconds.
    EXPECT_EQ(game->find("totaltime_mc").text(), "62:05");
    EXPECT_EQ(game->find("totalscore_mc").text(), "742");
    EXPECT_THAT(opened(), ElementsAre("https://example.org/store/tallowby"));
    // Here the music goes on in the background, unlike on the title screen.
    game->background();
    EXPECT_TRUE(audio().playing);

    game->tap("Again_btn");
    EXPECT_EQ(screen(), "playPage");
    // The 5 seconds played were not saved, so going back to the stored progress drops them.
    EXPECT_EQ(seconds(1), 3700);
}

TEST_F(Screens, TheMusicFollowsTheAppUnlessMuted) {
    game->foreground();
    EXPECT_FALSE(audio().playing) << "not before the title";
    goToTitle();
    game->background();
    EXPECT_FALSE(audio().playing);
    game->foreground();
    EXPECT_TRUE(audio().playing);

    // Muting has to outlast a trip to the background, whose return would otherwise start the music
    // again.
    game->tap("sound1");
    EXPECT_FALSE(audio().playing);
    game->background();
    game->foreground();
    EXPECT_FALSE(audio().playing);
}

TEST_F(Screens, BothMuteButtonsShowTheTrueState) {
    game->enterRoom(15);
    openOptions();
    game->tap("sound");
    game->tap("menuBtn");
    EXPECT_EQ(game->find("sound1").frame(), 2);
    EXPECT_FALSE(audio().playing);

    game->tap("play_btn");
    choose(15);
    openOptions();
    EXPECT_EQ(game->find("sound").frame(), 2);
    game->tap("sound");
    EXPECT_TRUE(audio().playing);
    // Taken after unmuting, so the one further start comes from returning to the title.
    const int starts = audio().starts;
    game->tap("menuBtn");
    EXPECT_EQ(game->find("sound1").frame(), 1);
    EXPECT_EQ(audio().starts, starts + 1);
}

TEST_F(Screens, AnAdRequestShowsWhatIsReadyAndOtherwiseLoads) {
    game->enterRoom(1);
    EXPECT_THAT(std::exchange(ads().calls, {}), ElementsAre("banner tallowby-banner"));
    // Plays one round and returns only the ad calls made in it, as the exchange leaves the log
    // empty for the next.
    const auto playOnce = [this] {
        openOptions();
        game->tap("closeOp");
        completeRoom();
        game->tap("nextbtnn");
        choose(1);
        return std::exchange(ads().calls, {});
    };
    EXPECT_THAT(playOnce(), ElementsAre("load interstitial tallowby-interstitial", "load video tallowby-video"));
    ads().stocked = true;
    EXPECT_THAT(playOnce(), ElementsAre("show interstitial"));
    // The video is asked for in the first and third rounds but not in the second, while the
    // interstitial comes in all three.
    EXPECT_THAT(playOnce(), ElementsAre("show interstitial", "show video"));
}

TEST_F(Screens, EachLinkOpensItsOwnAddressOnce) {
    // Taps a control and takes the browser's log with it, so a link opened twice, or left over
    // from an earlier tap, fails.
    const auto expectLink = [this](std::string_view control, const std::string& page) {
        game->tap(control);
        EXPECT_THAT(std::exchange(game->device().browser().opened, {}), ElementsAre("https://example.org/" + page))
            << control << " on " << screen();
    };
    goToTitle();
    EXPECT_THAT(opened(), IsEmpty());
    expectLink("Rate_mc", "store/tallowby");
    expectLink("more_btn", "store/search?q=tallowby");
    expectLink("ghjcfghftg_4054", "social/tallowby");
    game->enterRoom(4);
    openOptions();
    expectLink("walk_mc", "walkthroughs/room4");
    completeRoom();
    expectLink("Rate_mc", "store/tallowby");
    // The same control leads elsewhere than on the title, where it opened a search.
    expectLink("more_btn", "store/developer");
    game->tap("nextbtnn");
    expectLink("more_btn", "store/developer");
}

TEST_F(Screens, TheMoreGamesPanelScrollsThroughItsLinks) {
    goToTitle();
    const display::Clip panel = game->find("gamesPanel_mc");
    const display::Clip list = panel["clip_mc"];
    EXPECT_FALSE(panel.inSight());
    // The panel starts out of sight, so the test puts it on the stage by hand.
    panel.moveTo(display::stageBounds.centre());
    EXPECT_FALSE(game->reach("down_mc"));
    game->tap("link1");

    const double top = list.position().y;
    game->tap("up_mc");
    game->tap("up_mc"); // Ignored while the list moves.
    game->wait(500ms);
    // Two quick taps move the list by one step of 162, not two.
    EXPECT_EQ(list.position().y, top - 162);

    const auto scrollToEnd = [this](std::string_view arrow) {
        // The limit of 20 ends the loop if an arrow stays in reach, and the check after it then
        // fails.
        for (int taps = 0; taps < 20 && game->reach(arrow); ++taps) {
            game->tap(arrow);
            game->wait(500ms);
        }
        EXPECT_FALSE(game->reach(arrow));
    };
    scrollToEnd("up_mc");
    game->tap("link17");
    scrollToEnd("down_mc");
    EXPECT_TRUE(game->reach("up_mc"));
    EXPECT_THAT(opened(), ElementsAre("https://example.org/store/game1", "https://example.org/store/game17"));

    game->tap("close_mc");
    game->wait(700ms);
    EXPECT_FALSE(panel.inSight());
}

} // namespace
} // namespace tallowby::shell
