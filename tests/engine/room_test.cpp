// The engine on a bare room of hit boxes.
#include "display/stage.hpp"
#include "engine/engine.hpp"
#include "tests/support/content.hpp"

#include <gmock/gmock.h>

namespace tallowby::engine {
namespace {

using display::numbered;
using testing::ElementsAre;

// Calls are logged as words with a blank after each, so comparing one string checks their order
// and their number together: "start ad " means one start, then one interstitial, and nothing
// besides. coverOptions only stores its latest argument and leaves no word, so covering the
// options cannot upset those comparisons.
struct RecordingHost final : shell::RoomHost {
    void coverOptions(bool on) override { covered = on; }
    void hideOptions() override { calls += "options "; }
    void startClock() override { calls += "start "; }
    void stopClock() override { calls += "stop "; }
    void incFunc() override { calls += "save "; }
    void scoreFunc() override { calls += "score "; }
    void interAdFun() override { calls += "ad "; }
    void escapepage() override { calls += "escape "; }
    const chance::Chance& chance() override { return source; }

    std::string calls;
    bool covered = false;
    // The fixed seed makes the draws the same from run to run.
    chance::Chance source = chance::seededChance(1);
};

// A test alters the definition first and then enters, because enter copies it into the new room; a
// later change does not reach a room already entered. Time is moved on by hand with stage.advance.
class Engine : public testing::Test {
protected:
    // The views form a chain: hit1 leads from bg1 to zoom1 and zss1 from there to zoom2, while the
    // second name of a zoom view is the parent its back button returns to. Object 1 has two
    // pickups, thing1 and twin. Object 13 has none, so it can only be gathered in pieces.
    Engine() {
        definition.views = {
            {.label = "bg1",
             .script = {forEach(1, 12, [](int n) { return pickup(n); }), pickup(1, "twin"), target(1)},
             .hits = {"zoom1"}},
            {"zoom1", "bg1", link("zss1", "zoom2")},
            {"zoom2", "zoom1"}};
    }

    // The default wait is just long enough for the start to come, so a test that enters with it
    // finds "start " already in host.calls.
    void enter(display::Time settle = 10ms) {
        // The layout is baked once and shared by the tests of a run, so what differs between tests
        // belongs in the definition. Boxes in a row are 60 wide and stand 70 apart, so they do not
        // overlap: thing2 covers 140 to 200 and thing3 begins at 210. The clips l1 to l3 have no
        // hit box and serve only as lamps or dials to look at.
        static const auto content =
            test::baked(R"svg(
            <g t:views="bg1 zoom1 zoom2"/><use href="#back"/><use href="#panel-blocker"/><use href="#panel" t:with="n=1"/>
            <use href="#bar"><use t:each="n in 1..13" href="#object"><use href="#count"/></use></use><use href="#sequence-blocker"/>)svg",
                        {{"bg1", R"(<g t:each="n in 1..12" t:name="thing{n}" t:hit="{n*70} 0 60 60"/>
                        <g t:each="name in twin hit1 hitstobj1 think1 think2" t:name="{name}" t:hit="{index*70} 100 60 60"/>)"},
                         {"zoom1", R"svg(<g t:name="zss1" t:hit="0 0 60 60"/>
                          <g t:class="prop" t:length="5" transform="translate(500 300)">
                            <g t:each="n in 1..3" t:name="s{n}" t:length="3" t:hit="{n*70} 200 60 60"/><g t:each="n in 1..3" t:name="l{n}" t:length="2"/>
                            <g t:name="hand" t:hit="0 -10 100 20"><g t:name="hit" t:hit="90 -5 10 10"/></g><g t:name="hit1" t:hit="-10 80 20 30"/></g>)svg"},
                         {"zoom2", ""}});
        // Room::enter hands out a weak pointer. Locking it makes the fixture a co-owner and lets
        // go of its hold on an earlier room.
        room = Room::enter(stage.root(), content, std::make_shared<RoomDefinition>(definition), host).lock();
        stage.advance(settle);
    }

    /// Enters, and goes to the view whose prop has this behaviour.
    void enterAt(Step behaviour) {
        definition.behaviours["prop"] = std::move(behaviour);
        enter();
        tap("hit1");
        stage.advance(100ms);
    }

    Clip clip(std::string_view path) { return room->clip()[path]; }
    // There is no point to reach on a clip that is hidden or lies under a blocker, so this tells
    // what the player could press, not what exists.
    bool reachable(std::string_view path) { return stage.pointer().reach(clip(path)).has_value(); }
    // The scene is the whole room, so a step that names a clip finds it by its path from the room,
    // as in showFrame("prop", 2).
    void run(const Step& step) { step({*room, room->clip()}); }

    // A failed ASSERT_TRUE leaves this helper only, not the test that called it, so later
    // expectations still run and may fail in its wake.
    void tap(std::string_view path) {
        const auto at = stage.pointer().reach(clip(path));
        ASSERT_TRUE(at) << path;
        stage.pointer().down(*at);
        stage.pointer().up(*at);
    }

    void select(int object) { tap(numbered("storagedevice.stobj", object)); }

    // Both ends are included. The pickups stand in bg1, so that view has to be the one shown.
    void take(int first, int last) {
        for (int object = first; object <= last; ++object)
            tap(numbered("thing", object));
    }

    // The list is in order of object number, not of place in the bar, so it tells which objects
    // show but not how they are arranged.
    std::vector<int> inSight() {
        std::vector<int> objects;
        for (int object = 1; object <= definition.objects; ++object)
            if (room->bar().object(object).inSight())
                objects.push_back(object);
        return objects;
    }

    // Members are destroyed in reverse order, so the fixture lets go of the room before the stage
    // and the host it was entered with are gone.
    RecordingHost host;
    display::Stage stage;
    // Only object 1 has a panel, so selecting it opens one, while the others are merely selected.
    RoomDefinition definition{.objects = 13, .panels = {{.object = 1}}, .behaviours = {{"prop", {}}}};
    std::shared_ptr<Room> room;
};

TEST_F(Engine, BackLeadsToEachViewsParentAndTheClockStartsOnce) {
    enter();
    // The views shown are zoom1, zoom2, zoom1, zoom2, zoom1 and bg1. The second that follows
    // leaves time for another clock start, which must not come although the main view is shown
    // again.
    for (const char* path : {"hit1", "zss1", "back_btn", "zss1", "back_btn", "back_btn"})
        tap(path);
    stage.advance(1s);
    EXPECT_EQ(room->view(), "bg1");
    EXPECT_FALSE(reachable("back_btn"));
    EXPECT_EQ(host.calls, "start ");
}

TEST_F(Engine, TheStartWaitsItsDelayOrComesAsTheMainViewIsShown) {
    enter(9ms);
    EXPECT_EQ(host.calls, "");
    stage.advance(1ms);
    EXPECT_EQ(host.calls, "start ");

    // With no delay the start has to come within enter itself, as no time is let pass. The log is
    // cleared first, since it still holds the start of the earlier room.
    definition.variant.startDelay = std::nullopt;
    host.calls.clear();
    enter(0ms);
    EXPECT_EQ(host.calls, "start ");
}

TEST_F(Engine, TheBarPagesAndStaysPacked) {
    enter();
    // A page holds five objects, so 2 to 6 fill exactly one and there is nothing to turn to.
    take(2, 6);
    EXPECT_FALSE(reachable("next_inv"));
    take(7, 12);
    // Eleven objects are now held. The second page shows the sixth to the tenth, 7 to 11, and 12
    // waits on a third.
    tap("next_inv");
    EXPECT_THAT(inSight(), ElementsAre(7, 8, 9, 10, 11));
    EXPECT_TRUE(reachable("next_inv"));
    // Object 3 lies on the page before, so each later object moves up one place: the page in view
    // now holds 8 to 12, and the third page is gone.
    run(freeobject(3));
    EXPECT_THAT(inSight(), ElementsAre(8, 9, 10, 11, 12));
    EXPECT_FALSE(reachable("next_inv"));
    tap("prev_inv");
    EXPECT_THAT(inSight(), ElementsAre(2, 4, 5, 6, 7));
    EXPECT_FALSE(reachable("prev_inv"));
}

TEST_F(Engine, AWrongObjectChangesNothingAndARuleDealsWithTheRightOne) {
    // The loop below uses each object on target 1. The rule for object 2 names target 2, so that
    // use is a miss: use(9) stays unset and the object stays in the bar. Object 3 names no fate
    // and leaves the bar once used, object 4 is away until giveBack, and object 5 stays.
    definition.useRules = {{.object = 2, .target = 2, .sets = use(9)},
                           {.object = 3, .target = 1, .sets = use(1)},
                           {.object = 4, .target = 1, .fate = Fate::Lent},
                           {.object = 5, .target = 1, .fate = Fate::Kept}};
    enter();
    take(2, 5);
    for (int object = 2; object <= 5; ++object) {
        select(object);
        tap("hitstobj1");
        EXPECT_EQ(room->selected(), 0);
    }
    EXPECT_TRUE(room->has(use(1)) && !room->has(use(9)));
    EXPECT_THAT(inSight(), ElementsAre(2, 5));
    run(giveBack(4));
    EXPECT_THAT(inSight(), ElementsAre(2, 4, 5));
}

TEST_F(Engine, AWrongObjectIsDroppedOrKeptWithOrWithoutItsGlowAsTheVariantSays) {
    // There are no use rules here, so object 2 is wrong for the target in each case. Selection and
    // glow are tested apart because KeepsUnlit leaves the object selected with its glow gone.
    const struct {
        Miss miss;
        int selected;
        bool lit;
    } cases[] = {{Miss::Deselects, 0, false}, {Miss::KeepsUnlit, 2, false}, {Miss::Keeps, 2, true}};
    for (const auto& [miss, selected, lit] : cases) {
        definition.variant.miss = miss;
        enter();
        take(2, 2);
        select(2);
        tap("hitstobj1");
        EXPECT_EQ(room->selected(), selected) << static_cast<int>(miss);
        EXPECT_EQ(room->bar().object(2).glow().has_value(), lit) << static_cast<int>(miss);
        room->clip().remove();
    }
}

TEST_F(Engine, TheBackButtonActsOnItsEventAlone) {
    for (const display::Event event : {display::Event::Down, display::Event::Click}) {
        definition.variant.backOn = event;
        enter();
        tap("hit1");
        stage.advance(100ms);
        // The point is found once and kept for the release: where the press alone goes back, bg1
        // is already in view by then and its back button cannot be reached.
        const auto at = stage.pointer().reach(clip("back_btn"));
        ASSERT_TRUE(at);
        stage.pointer().down(*at);
        EXPECT_EQ(room->view(), event == display::Event::Down ? "bg1" : "zoom1");
        stage.pointer().up(*at);
        EXPECT_EQ(room->view(), "bg1");
        room->clip().remove();
    }
}

TEST_F(Engine, TheStartEndsWhatPropsBlockedOnlyWhereTheVariantSays) {
    for (const bool lifts : {true, false}) {
        definition.variant.startLiftsBlockers = lifts;
        enter();
        tap("hit1");
        // The first start is over, so this blocker comes after it. Returning to bg1 and waiting
        // 10ms brings the start round again, and that one lifts the blocker or leaves it. The
        // expectation is an inequality because the blocker is visible exactly where the variant
        // does not lift it.
        room->blockers().raise(Blocker::Panel, room->bar().object(1));
        run(goToView("bg1"));
        stage.advance(10ms);
        EXPECT_NE(clip("panel_stop_mc").visible(), lifts);
        room->clip().remove();
    }
}

TEST_F(Engine, AnObjectSelectedInAPanelStaysSelectedAfterItOnlyWhereTheStyleSays) {
    for (const bool keeps : {true, false}) {
        definition.variant.panels.keepsSelection = keeps;
        enter();
        take(1, 2);
        select(1);
        stage.advance(500ms);
        // Object 2 is selected while the panel of object 1 is still open, so it is the closing
        // that either keeps this selection or drops it to 0.
        select(2);
        tap("panel1.close1");
        stage.advance(600ms);
        EXPECT_EQ(room->selected(), keeps ? 2 : 0);
        room->clip().remove();
    }
}

TEST_F(Engine, AStartUnderAnOpenPanelCoversTheOptionsAgainWhereTheStyleCoversThem) {
    for (const bool covers : {true, false}) {
        definition.variant.panels.coversOptions = covers;
        enter();
        take(1, 1);
        select(1);
        stage.advance(500ms);
        // Opening the panel may already have covered the options. Resetting the flag by hand means
        // that only a further call, made as the start comes round again, can set it.
        host.covered = false;
        run(goToView("bg1"));
        stage.advance(10ms);
        EXPECT_EQ(host.covered, covers);
        room->clip().remove();
    }
}

TEST_F(Engine, TwoTapsSwapTilesAndADeadTileTakesNone) {
    const auto frames = [&] {
        std::vector<int> shown;
        for (int tile = 1; tile <= 3; ++tile)
            shown.push_back(clip(numbered("prop.s", tile)).frame());
        return shown;
    };
    const auto deal = [&](const std::vector<int>& shown) {
        for (int tile = 1; tile <= 3; ++tile)
            clip(numbered("prop.s", tile)).goTo(shown[tile - 1]);
    };
    // The puzzle is told not to deal, and the test lays out the tiles itself through deal(), so
    // the result of each swap can be foreseen.
    const auto swap = [](std::vector<int> deadTiles) {
        return tileSwap({.tiles = 3, .dealt = false, .deadTiles = std::move(deadTiles)},
                        {.start = std::nullopt, .solved = set(open(1))});
    };
    // A dead tile takes no tap, so it is pressed where it is drawn.
    const auto press = [&](const char* tile) {
        const display::Point at = clip(tile).bounds().centre();
        stage.pointer().down(at);
        stage.pointer().up(at);
    };
    enterAt(swap({}));
    deal({1, 3, 2});
    press("prop.s2");
    EXPECT_THAT(frames(), ElementsAre(1, 3, 2)) << "the first tap only chooses";
    press("prop.s2");
    EXPECT_THAT(frames(), ElementsAre(1, 3, 2)) << "choosing the same tile again swaps nothing";
    // Swapping the first two tiles turns 1, 3, 2 into 3, 1, 2.
    press("prop.s1");
    press("prop.s2");
    EXPECT_THAT(frames(), ElementsAre(3, 1, 2));
    // Swapping the first two back gives 1, 3, 2, and swapping the last two then gives 1, 2, 3,
    // where each tile shows the frame of its own number and the puzzle is solved.
    press("prop.s1");
    press("prop.s2");
    press("prop.s2");
    press("prop.s3");
    EXPECT_THAT(frames(), ElementsAre(1, 2, 3));
    stage.advance(300ms);
    EXPECT_TRUE(room->has(open(1)));
    room->clip().remove();

    // Were tile 1 alive, the first two presses would swap it with tile 2 and give 1, 2, 3. As it
    // is dead, the press on tile 2 chooses and the press on tile 3 swaps, so 2, 1, 3 becomes 2, 3,
    // 1.
    enterAt(swap({1}));
    deal({2, 1, 3});
    for (const char* tile : {"prop.s1", "prop.s2", "prop.s3"})
        press(tile);
    EXPECT_THAT(frames(), ElementsAre(2, 3, 1)) << "the dead tile neither chooses nor swaps";
}

TEST_F(Engine, AStackIsSpentOnlyOnceComplete) {
    definition.stacks = {{.object = 13, .pieces = 2, .piecePrefix = "think"}};
    definition.useRules = {{.object = 13, .target = 1, .fate = Fate::Spent}};
    enter();
    run({piece(13, 1), piece(13, 2)});
    // The count is read after the attempt, so an unchanged number means the use was refused.
    const auto countAfterUse = [&] {
        select(13);
        tap("hitstobj1");
        return clip("storagedevice.stobj13.obj13.txt1").text();
    };
    // With one piece of two the stack is incomplete and the use takes nothing: the count stays at
    // 1.
    tap("think1");
    EXPECT_EQ(countAfterUse(), "1");
    tap("think2");
    EXPECT_THAT(room->bar().held(), ElementsAre(13));
    // Complete at 2, the stack loses one piece for each use. The second use works with a single
    // piece left, so the stack need not be full again once it has been complete. At 0 the object
    // leaves the bar.
    EXPECT_EQ(countAfterUse(), "1");
    EXPECT_EQ(countAfterUse(), "0");
    EXPECT_THAT(room->bar().held(), ElementsAre());
}

TEST_F(Engine, AnObjectFreedInItsPanelNeverComesBack) {
    enter();
    take(1, 2);
    select(1);
    stage.advance(500ms);
    EXPECT_TRUE(host.covered);
    // The object is freed while its own panel is open. Closing the panel must still uncover the
    // options but must not put the object back in its place.
    run(freeobject(1));
    EXPECT_FALSE(clip("storagedevice.pos1").glow());
    tap("panel1.close1");
    EXPECT_THAT(inSight(), ElementsAre(2));
    EXPECT_FALSE(host.covered);
}

TEST_F(Engine, AZoomingPanelsCloseStepsRunOnceWhenItHasGone) {
    definition.variant.panels = zoomingPanels().panels;
    definition.panels = {{.object = 1, .usedUp = th(2), .onClose = interstitial()}};
    enter();
    take(1, 2);
    select(1);
    stage.advance(500ms);
    tap("panel1.close1");
    // The close button is out of reach as soon as it is pressed, so the closing cannot be set off
    // twice. The panel still counts as open 499ms later, and only after that do the interstitial
    // and the loss of object 1 show.
    EXPECT_FALSE(reachable("panel1.close1"));
    stage.advance(499ms);
    EXPECT_EQ(room->status().panel, 1);
    stage.advance(1s);
    EXPECT_EQ(host.calls, "start ad ");
    EXPECT_THAT(room->bar().held(), ElementsAre(2));
}

TEST_F(Engine, ClosingAPanelLeavesTheBlockerToAnAnimationThatStillNeedsIt) {
    enterAt(stepping());
    // No pickup of object 1 stands in this view, so a step takes it directly. The prop is then
    // sent to frame 2 and goes on stepping to 5, its last, while the panel opens and closes over
    // it.
    run({[](const Scene& scene) { scene.room.take(1); }, showFrame("prop", 2)});
    select(1);
    stage.advance(500ms);
    tap("panel1.close1");
    // Panel and animation both block the room. If closing the panel lifted the blocker outright,
    // the back button could be pressed while the prop still moves.
    EXPECT_FALSE(reachable("back_btn"));
    stage.advance(400ms);
    EXPECT_EQ(clip("prop").frame(), 5);
    EXPECT_TRUE(reachable("back_btn"));
}

TEST_F(Engine, TakingAPickupHidesItsCopies) {
    enter();
    tap("twin");
    EXPECT_FALSE(reachable("thing1"));
    // An object once freed is used up: taking it again leaves the bar empty.
    run(freeobject(1));
    room->take(1);
    EXPECT_THAT(room->bar().held(), ElementsAre());
}

TEST_F(Engine, CompletionRunsOnceInItsOrderAndSurvivesAChangeOfView) {
    definition.variant.completion = {.savesFirst = false, .interstitial = true, .afterScore = 400ms};
    enterAt({});
    // The first completion runs inside the prop, whose view is left at once, and the second must
    // add nothing. The waits that follow therefore have to outlast the scene they began in.
    run({within("prop", complete()), goToView("bg1"), complete()});
    EXPECT_EQ(host.calls, "start options score save ad ");
    stage.advance(899ms);
    EXPECT_EQ(host.calls, "start options score save ad stop ");
    stage.advance(5s);
    EXPECT_EQ(host.calls, "start options score save ad stop escape ");
}

TEST_F(Engine, DelaysEndWithTheirRoomAndSoDoesTheRoom) {
    enter();
    run(complete());
    // A weak pointer watches the room without keeping it alive. The exchange moves the fixture's
    // hold into a temporary, which keeps the room through remove() and lets go at the end of that
    // statement.
    const std::weak_ptr<Room> watched = room;
    std::exchange(room, nullptr)->clip().remove();
    stage.advance(5s);
    EXPECT_THAT(host.calls, testing::Not(testing::HasSubstr("escape")));
    EXPECT_TRUE(watched.expired());
}

TEST_F(Engine, ASolveOutlastsItsViewButNoLongerMovesTheRoom) {
    // Entering is done by hand here because thing3 has to be taken in bg1 before the prop's view
    // is opened. The dials start at 1, 1, 1, so one turn of s1 meets the goal.
    definition.behaviours["prop"] =
        dialLock({.goal = {2, 1, 1}},
                 {.atOnce = interstitial(),
                  .solved = {set(open(1)), freeobject(3), showFrame(2), goToView("zoom2"), interstitial()}});
    enter();
    tap("thing3");
    tap("hit1");
    stage.advance(100ms);
    tap("prop.s1");
    EXPECT_EQ(room->status().solving, std::vector<std::string>{clip("prop").path()});
    // The view is left between the solve and its delayed steps. The flag, the freed object and the
    // second interstitial still come, but goToView is passed over, for it would pull the player
    // out of bg1.
    tap("back_btn");
    stage.advance(1s);
    EXPECT_TRUE(room->has(open(1)));
    EXPECT_TRUE(room->status().bar.empty());
    EXPECT_TRUE(room->status().solving.empty());
    EXPECT_EQ(room->view(), "bg1");
    EXPECT_EQ(host.calls, "start ad ad ");

    // Where the player stays, the same steps move the room on.
    tap("hit1");
    stage.advance(100ms);
    tap("prop.s1");
    stage.advance(1s);
    EXPECT_EQ(room->view(), "zoom2");
}

TEST_F(Engine, AHotSpotMovesItsPropOnAndOnlyAMoveForGoodIsRepeatedAtLaterShowings) {
    for (const bool forGood : {true, false}) {
        enterAt(movesOn({.hotSpot = "s1", .sets = cl(1), .to = 3, .forGood = forGood, .restsOn = 4}));
        tap("prop.s1");
        EXPECT_EQ(clip("prop").frame(), 3);
        EXPECT_TRUE(room->has(cl(1)));
        // Leaving and coming back shows the prop afresh. A move for good then appears at its
        // resting frame 4, not at the 3 it moved to; the other kind is back at frame 1.
        tap("back_btn");
        tap("hit1");
        stage.advance(100ms);
        EXPECT_EQ(clip("prop").frame(), forGood ? 4 : 1) << forGood;
    }
}

TEST_F(Engine, ALateGatedDialLockStaysLiveAndTestsItsGateOnlyAfterTheDelay) {
    enterAt(dialLock({.goal = {2, 1, 1}, .gatedLate = true},
                     {.gate = cl(1), .atOnce = interstitial(), .delay = 100ms, .solved = set(open(1))}));
    // One turn reaches the goal with the gate shut: the atOnce step runs all the same, but after
    // the delay nothing is solved.
    tap("prop.s1");
    stage.advance(1s);
    EXPECT_FALSE(room->has(open(1)));
    // Three turns take s1 from 2 through 3 and 1 to 2 again, which logs the second interstitial.
    // The gate opens only after that last turn, and this still counts, as it is tested when the
    // 100ms are over.
    for (int turn = 0; turn < 3; ++turn)
        tap("prop.s1");
    run(set(cl(1)));
    EXPECT_FALSE(room->has(open(1)));
    stage.advance(100ms);
    EXPECT_TRUE(room->has(open(1)));
    EXPECT_EQ(host.calls, "start ad ad ");
}

TEST_F(Engine, ButtonsStepTheirOwnDialsRoundAndMayFollowThem) {
    for (const bool follow : {false, true}) {
        enterAt(
            dialLock({.goal = {1, 2, 1}, .buttonsStep = "l", .buttonsFollow = follow}, {.atOnce = set(open(1))}));
        // The dials have two frames and the buttons three. Two presses take l1 to 2 and back to 1,
        // while a button that follows stands at 3; l3 is left at 2, so the goal is not met.
        for (const char* button : {"prop.s1", "prop.s1", "prop.s3"})
            tap(button);
        EXPECT_EQ(clip("prop.l1").frame(), 1) << "round from its last frame";
        EXPECT_EQ(clip("prop.s1").frame(), follow ? 3 : 1);
        EXPECT_FALSE(room->has(open(1)));
        // This press brings l3 round to 1 and the next sets l2 to 2, which makes 1, 2, 1. With
        // following on, the buttons themselves show 3, 2, 3, so it is the dials that are compared
        // with the goal.
        tap("prop.s3");
        tap("prop.s2");
        EXPECT_TRUE(room->has(open(1))) << follow;
    }
}

TEST_F(Engine, AWrongPressPutsTheLampsOutAndStartsTheOrderAgain) {
    enterAt(orderedPresses({.buttons = 3}, {.atOnce = set(open(1))}));
    // The second press of s2 comes where s3 is due, so the count falls back to none and the s3
    // after it is no beginning either.
    for (const char* button : {"prop.s1", "prop.s2", "prop.s2", "prop.s3"})
        tap(button);
    EXPECT_EQ(clip("prop.l1").frame(), 1);
    EXPECT_FALSE(room->has(open(1)));
    for (const char* button : {"prop.s1", "prop.s2", "prop.s3"})
        tap(button);
    EXPECT_TRUE(room->has(open(1)));
}

TEST_F(Engine, OrderedPressesTestTheirGateAtTheirOwnPress) {
    using enum OrderedPresses::Gate;
    const struct {
        OrderedPresses::Gate gateAt;
        bool solved;
        std::array<int, 3> frames;
    } cases[] = {{AtFirstPress, true, {2, 2, 2}}, {AtEachPress, false, {2, 1, 1}}, {AtLastPress, false, {2, 2, 2}}};
    for (const auto& [gateAt, solved, frames] : cases) {
        enterAt(orderedPresses({.buttons = 3, .gateAt = gateAt, .light = OrderedPresses::ButtonGlows},
                               {.gate = cl(1), .atOnce = set(open(1))}));
        const auto seen = [&] {
            return std::array{clip("prop.s1").frame(), clip("prop.s2").frame(), clip("prop.s3").frame()};
        };
        // The gate is open for the first press alone. Tested there, it lets the whole order
        // through; tested at each press, it refuses s2 and s3, which stay at frame 1; tested at
        // the last, it lets all three light up but does not solve.
        run(set(cl(1)));
        tap("prop.s1");
        run(clear(cl(1)));
        tap("prop.s2");
        tap("prop.s3");
        EXPECT_EQ(room->has(open(1)), solved) << gateAt;
        EXPECT_EQ(seen(), frames) << gateAt;
        EXPECT_TRUE(clip("prop.s1").glow()) << gateAt;
        run(set(cl(1)));
        if (gateAt == AtEachPress) {
            tap("prop.s2"); // the refused presses did not count
            tap("prop.s3");
        } else if (gateAt == AtLastPress) {
            // This press only puts the lights out and does not count as the first of a new order,
            // so all three buttons are pressed again.
            tap("prop.s1");
            EXPECT_EQ(seen(), (std::array{1, 1, 1})) << "a press after the last starts over";
            for (const char* button : {"prop.s1", "prop.s2", "prop.s3"})
                tap(button);
        }
        EXPECT_TRUE(room->has(open(1))) << gateAt;
    }
}

TEST_F(Engine, AHandSolvesWhenLetGoOnItsMarkAndItsDragEndsWithItsView) {
    enterAt(dragHands({{.name = "hand"}}, {.atOnce = interstitial()}));
    // The step runs between the move and the release, so a drag can be broken off while the
    // pointer is still down.
    const auto dragTo = [&](display::Point to, const Step& meanwhile) {
        stage.pointer().down(stage.pointer().reach(clip("prop.hand")).value());
        stage.pointer().move(to);
        run(meanwhile);
        stage.pointer().up(to);
    };
    dragTo({300, 300}, {});
    EXPECT_EQ(clip("prop.hand").pose().rotation, 180);
    // The hand turns about (500, 300), so a pointer straight below turns it by 90 degrees. The
    // centre of its tip goes from (95, 0) to (0, 95), inside the mark that spans 80 to 110
    // downwards, and letting go there solves.
    dragTo({500, 600}, {});
    // The same drag, but the view changes before the release, so no second interstitial is logged.
    dragTo({500, 600}, goToView("bg1"));
    EXPECT_EQ(host.calls, "start ad ");
}

} // namespace
} // namespace tallowby::engine
