/*
 * Exercises the stage through small pieces of baked content: frames and their scripts, the
 * pointer, tweens, and the removal of clips while their own handlers run. Most tests share one
 * fixture, whose handlers write words into a log. A test moves the pointer or the clock by hand
 * and then compares the log, so both what ran and in which order are checked. Time passes only
 * through advance(), which makes positions in mid-movement exact. The last tests build their own
 * stage or feed the layout parser directly.
 */
#include "display/stage.hpp"
#include "tests/support/content.hpp"

#include <gmock/gmock.h>

namespace tallowby::display {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Display : public testing::Test {
protected:
    Handler note(std::string what) {
        return [this, what = std::move(what)] { log += what + " "; };
    }

    // Empties the log as it reads it, so the next check sees just what came after this one.
    std::string taken() { return std::exchange(log, {}); }

    void tap(Point at) {
        stage.pointer().down(at);
        stage.pointer().up(at);
    }

    // The order of these members matters: root is added to the stage, and prop is looked up in
    // root, as the fixture is built.
    Stage stage;
    std::string log;
    Clip root = stage.root().add(
        test::baked(R"svg(
        <g t:views="hall loft"/>
        <g t:name="prop" t:length="6" t:stop="4" transform="translate(100 100)">
          <g t:name="lid" t:frames="1-2 5" t:hit="0 0 50 50"/>
          <g t:name="mover" t:motion="2: x=0; 4: x=60"/>
        </g>
        <rect x="100" y="100" width="50" height="50"/>
        <g t:name="cover" t:blocks="" t:hidden="" t:hit="0 0 300 300"/>
        <g t:name="window" t:mask="0 0 20 50" transform="translate(400 0)"><rect t:name="pane" width="50" height="50"/></g>)svg",
                    {{"hall", R"(<g t:name="dial" t:length="3" t:hit="600 0 50 50"/>)"}, {"loft", ""}}));
    Clip prop = root["prop"];
};

TEST_F(Display, ScriptsRunInsideTheCallAndGoOnAfterChangingTheirFrame) {
    prop.onFrame(2, [&] {
        prop.goTo(3);
        log += "two ";
    });
    prop.onFrame(3, note("three"));
    // Frame 2's script runs within this call and jumps to 3, whose script runs within that jump;
    // then the first one carries on. Hence "three" before "two". The goTo(3) that follows finds
    // the clip already there and logs nothing.
    prop.goTo(2);
    prop.goTo(3);
    EXPECT_EQ(taken(), "three two ");
}

TEST_F(Display, AChildStaysOneInstanceAcrossFramesAndIsFreshWhenItEnters) {
    const Clip lid = prop["lid"];
    lid.hide();
    // The lid is on frames 1, 2 and 5. A jump from 1 to 5 does not pass through its absence, so it
    // stays the same clip. Frame 3 is without it, which ends the old handle, and frame 1 then
    // brings a new lid that was never hidden.
    prop.goTo(5);
    EXPECT_EQ(prop["lid"], lid);
    prop.goTo(3);
    prop.goTo(1);
    EXPECT_FALSE(lid);
    EXPECT_TRUE(prop["lid"].visible());

    root["dial"].goTo(2);
    root.showAfresh("hall");
    EXPECT_EQ(root["dial"].frame(), 1);
    EXPECT_TRUE(prop);
}

TEST_F(Display, PlayingFollowsKeyframesAndEndsOnAStopOrTheLastFrame) {
    prop.playFrom(2);
    stage.advance(frameTime);
    // The mover goes from 0 on frame 2 to 60 on frame 4, so frame 3 is halfway, at 30. The second
    // that follows is more than enough to run on, but the stop on frame 4 holds it.
    EXPECT_EQ(prop["mover"].position().x, 30);
    stage.advance(1s);
    EXPECT_EQ(prop.frame(), 4);
    // Started beyond the stop, it plays to frame 6 and stays there instead of beginning again.
    // Nothing is left for the clock to do.
    prop.playFrom(5);
    stage.advance(1s);
    EXPECT_EQ(prop.frame(), 6);
    EXPECT_FALSE(stage.clock().nextDue());
}

TEST_F(Display, WhatIsMissingIsNamedByItsPath) {
    EXPECT_THAT([&] { prop["lid.hinge"]; }, ThrowsMessage<ContentError>(HasSubstr("prop.lid.hinge")));
    EXPECT_THAT([&] { prop.goTo(7); }, ThrowsMessage<ContentError>(HasSubstr("prop has no frame 7")));
    EXPECT_FALSE(prop.find("hinge"));
}

TEST_F(Display, ATapPassesDecorationRisesToParentsAndStopsAtABlocker) {
    // Wired twice with the same handler, the lid must still answer a tap once.
    for (int again = 0; again < 2; ++again)
        prop["lid"].on(Event::Down, note("lid"));
    prop.on(Event::Down, note("prop"));
    root["window.pane"].on(Event::Down, note("pane"));
    // This point is (20, 20) within prop, on the lid, and the plain rectangle drawn above it lets
    // the tap through. The next two fall on the pane at 10 and 40 across; the mask is 20 wide, so
    // the second one misses.
    tap({120, 120});
    tap({410, 20});
    tap({440, 20});
    EXPECT_EQ(taken(), "lid prop pane ");
    root["cover"].show();
    tap({120, 120});
    EXPECT_EQ(taken(), "");
}

TEST_F(Display, WiringAnEventAgainReplacesWhatItDidWhateverTheHandler) {
    prop["lid"].on(Event::Down, note("first"));
    prop["lid"].on(Event::Down, note("second"));
    tap({120, 120});
    prop["lid"].on(Event::Down, [this] { log += "third "; });
    prop["lid"].on(Event::Click, note("click"));
    tap({120, 120});
    EXPECT_EQ(taken(), "second third click ");
}

TEST_F(Display, AClickIsDownAndUpOnOneInstance) {
    prop["lid"].on(Event::Click, note("click"));
    prop["lid"].on(Event::Over, note("over"));
    prop["lid"].on(Event::Out, note("out"));
    stage.pointer().down({10, 10});
    // Released on the lid but pressed elsewhere, so this makes no click; the whole tap after it
    // does.
    stage.pointer().up({120, 120});
    tap({120, 120});
    stage.pointer().leave();
    EXPECT_EQ(taken(), "over click out ");
}

TEST_F(Display, ADragHoldsThePointerUntilItsRelease) {
    const Clip lid = prop["lid"];
    lid.on(Event::Down, [&] { lid.startDrag(); });
    lid.on(Event::Up, note("up"));
    stage.pointer().down({120, 120});
    // The cover now lies over the lid and would swallow a new tap, yet the release still has to
    // reach the clip being dragged.
    root["cover"].show();
    stage.pointer().up({200, 250});
    stage.pointer().move({0, 0});
    EXPECT_EQ(taken(), "up ");
    // The lid's origin goes to the pointer, in prop's own coordinates: (200, 250) less prop's
    // (100, 100). The move after the release no longer counts.
    EXPECT_EQ(lid.position(), (Point{100, 150}));
}

TEST_F(Display, ATweenEasesOutAndANewOneTakesOverItsProperties) {
    prop.tween({.x = 200, .y = 200}, 1s, note("first"));
    prop.tween({.alpha = 0}, 1s, note("replaced"));
    stage.advance(500ms);
    // Halfway in time, easing out has covered 1 - 0.5 * 0.5 = 0.75 of the way from 100 to 200.
    EXPECT_EQ(prop.position().x, 175);
    // Takes y from the first tween and alpha from the second. The first still has x to finish and
    // reports its end; the second has nothing left, so its handler never runs.
    prop.tween({.y = 0, .alpha = 1}, 1s, note("last"));
    stage.advance(1s);
    EXPECT_EQ(prop.position(), (Point{200, 0}));
    EXPECT_EQ(taken(), "first last ");
    EXPECT_FALSE(stage.clock().tweening());
}

TEST_F(Display, AYoyoPausesAtEachEndAndSleepsWhileOutOfSight) {
    prop.yoyo(Tween::scale(2), 500ms, 200ms);
    // Scale 2 is reached at 500 ms and held until 700, so 650 falls in the pause. The way back
    // ends at 1200 and rests until 1400, so 1350 falls in the other.
    stage.advance(650ms);
    EXPECT_EQ(prop.pose().scaleX, 2);
    stage.advance(700ms);
    EXPECT_EQ(prop.pose().scaleX, 1);
    EXPECT_TRUE(stage.clock().tweening());
    prop.moveTo({0, 1500});
    EXPECT_FALSE(stage.clock().tweening());
}

TEST(DisplayRemoval, AnyHandlerMayRemoveItsClipOrAnAncestorAndCarryOn) {
    using Trigger = std::function<void(Stage&, const Clip&, const Handler&)>;
    const Trigger triggers[] = {
        [](Stage& s, const Clip& c, const Handler& h) {
            c.on(Event::Down, h), s.pointer().down({5, 5});
        },
        [](Stage& s, const Clip& c, const Handler& h) {
            c.startDrag(), c.onScreen(Event::Move, h), s.pointer().move({5, 5});
        },
        [](Stage&, const Clip& c, const Handler& h) { c.onFrame(2, h), c.goTo(2); },
        [](Stage&, const Clip& c, const Handler& h) { c.onFrame(3, h), c.playFrom(2); },
        [](Stage&, const Clip& c, const Handler& h) { c.every(10ms, h); },
        [](Stage&, const Clip& c, const Handler& h) { c.tween({.x = 9}, 10ms, h); },
    };
    const auto content = test::baked(R"(<g t:name="view"><g t:name="prop" t:length="9" t:hit="0 0 9 9"/></g>)");
    for (const Trigger& trigger : triggers) {
        for (const char* doomed : {"view.prop", "view", ""}) {
            Stage stage;
            const Clip room = stage.root().add(content);
            const Clip prop = room["view.prop"];
            // A hundred characters are too long to be kept inside the string object, so they lie
            // in memory of their own. The handler writes here after the removal, which needs the
            // clip's state to last until the handler returns.
            auto& state = prop.own<std::string>(100, 'x');
            int calls = 0;
            prop.after(500ms, [] { ADD_FAILURE() << "a timer outlived its clip"; });
            trigger(stage, prop, [&] {
                room[doomed].remove();
                prop.goTo(5);
                state += "still here";
                ++calls;
            });
            stage.advance(1s);
            stage.pointer().move({6, 6});
            stage.pointer().up({6, 6});
            // The repeating timer alone could have fired many times in the second that passed. One
            // call shows that removal ended it, and the pointer's later moves reach nothing.
            EXPECT_EQ(calls, 1);
            EXPECT_FALSE(stage.clock().nextDue());
        }
    }
}

TEST(Layout, RefusesWhatWouldBeUnsafeToBuild) {
    const auto layout = [](const std::string& pictures, const std::string& layer) {
        return R"({"version":1,"pictures":[)" + pictures + R"(],"symbols":[{"frames":1,"layers":[)" + layer +
               "]}]}";
    };
    // The frame around the inserted pieces is valid by itself, so the refusals below are due to
    // what is put into it.
    EXPECT_NO_THROW(parseLayout(layout("", "")));
    // After text that is no JSON and a picture entry that is refused come a symbol placed inside
    // itself, which would nest without end, and a layer naming picture 0 where the list of
    // pictures is empty.
    for (const std::string& bad : {std::string("{"), layout(R"(["a",9000,1,true,[0,0,1,1]])", ""),
                                   layout("", R"({"symbol":0,"pose":[0,0,1,1,0,0,1]})"),
                                   layout("", R"({"picture":0,"matrix":[1,0,0,1,0,0]})")})
        EXPECT_THROW(parseLayout(bad), ContentError) << bad;
}

} // namespace
} // namespace tallowby::display
