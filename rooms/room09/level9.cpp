// Room 9, the ship's-chronometer maker's harbour shop.
#include "engine/engine.hpp"
#include "rooms/room09/classes.hpp"
#include "rooms/room09/objects.hpp"

#include <cmath>

namespace tallowby::rooms {

namespace room09 {
namespace {

using namespace engine;
using display::Event;

constexpr int magnetFitted = 62;

/// Where the tall clock's hand was last let go, as a bearing, so that it is seen there from farther off too.
constexpr Family handLeftAt{"hand"};
constexpr int handOffset = 20; ///< The hand's drawing points this far short of its rotation.

template <class Action>
void forEachBearing(Action action) {
    for (int bearing = -180; bearing <= 180; ++bearing)
        action(bearing);
}

void rememberHand(const Scene& scene) {
    // The offset is taken off here so that the copies can be turned to the stored bearing as it
    // stands.
    const int bearing = static_cast<int>(std::lround(scene["bigneedle"].pose().rotation)) - handOffset;
    // Clears the old bearing first, so that a single flag is left set; with several, handAsLeft
    // would leave the copies at the highest.
    forEachBearing([&](int other) { scene.room.set(handLeftAt(other), false); });
    // Folds the bearing into -180 to 179: a rotation of -175 gives -195, which is stored as 345 -
    // 180 = 165.
    scene.room.set(handLeftAt((bearing + 540) % 360 - 180));
}

/// The copies of the tall clock show its hand where the close-up left it, until it stands on the star for good.
void handAsLeft(const Scene& scene) {
    forEachBearing([&](int bearing) {
        if (scene.room.has(handLeftAt(bearing)))
            scene["?bigmagclock.hand"].setRotation(bearing);
    });
}

/// Most views are the same scene from nearer or farther, so each keeps all of it up to date.
View ofShop(std::string label, Step script = {}) {
    // The steps for rayframe run from least to most complete, so the last one that holds wins:
    // with the candle lit and the lens in, it passes 2 and 3 and ends on 4, or on 5 once
    // rayComplete is set. The mirror inside it comes after that, and the view's own script runs
    // last.
    return {.label = std::move(label),
            .back = "bg1",
            .script = {
                pictureOf(Matchboxes), pictureOf(Book), pictureOf(Needle), pictureOf(SandClocks),
                when(emblemCupboardOpen, showFrame("cupboard1", 2)),
                when(islandCupboardOpen, showFrame("cupboard2", 2)),
                when(clockStopped, showFrame("tableclock", 20)), when(wallClockOpen, showFrame("clock1", 3)),
                when(magnetInClock, showFrame("bigmagclock.magclock", magnetFitted)),
                when(magneticClockOpen, showFrame("bigmagclock", 2)), when(candleLit, showFrame("rayframe", 2)),
                when(lensFitted, showFrame("rayframe", 3)), when(candleLit && lensFitted, showFrame("rayframe", 4)),
                when(rayComplete, showFrame("rayframe", 5)), when(prismFitted, showFrame("rayframe.mirror1", 6)),
                when(doorUnlocked, showFrame("door", 4)), handAsLeft, std::move(script)}};
}

std::vector<View> views() {
    // The main view borrows only the script, since taking the whole of ofShop would make bg1 lead
    // back to itself.
    return {
        {.label = "bg1",
         .script = ofShop("bg1", hideOnce(candleLit, "hit2")).script,
         .hits = {"s1", "s2", "s3", "s4", "s6", "s7", "s8", "s10", "s12", "s13", "s15", "s20"}},
        ofShop("s1", pickup(Matchboxes)),
        ofShop("s2"), // the candle
        ofShop("s3", pickup(Book)),
        ofShop("s4", linkUntil("hita1", "s5", emblemCupboardOpen, Event::Down)), // the cupboard of emblems
        {"s5", "s4"},
        ofShop("s6", pickup(Needle)),
        ofShop("s7", set(tableOfBearingsSeen)),
        ofShop("s8"),                                                              // the wall clock
        ofShop("s10", linkUntil("hita2", "s11", islandCupboardOpen, Event::Down)), // the cupboard of islands
        {"s11", "s10"},
        ofShop("s12", pickup(SandClocks)),
        ofShop("s13", link("hita3", "s14", Event::Down)), // the table clock
        {"s14", "s13", when(clockStopped, showFrame("tableclock", 20))},
        ofShop("s15", linkUntil("hita5", "s16", magneticClockOpen, Event::Down)), // the magnetic clock
        {"s16", "s15", {target(7), when(magnetInClock, {hide("hitobj7"), showFrame("magclock", magnetFitted)})}},
        {"s18", "bg1", when(prismFitted, showFrame("mirror1", 6))},
        ofShop("s20", linkUntil("hita4", "s21", doorUnlocked, Event::Down)), // the door
        {"s21", "s20"},
    };
}

/// In the bar the object takes the look of the last thing done to it.
Step looks(Object object, std::vector<std::pair<Flag, int>> stages) {
    // A later stage overrides an earlier one, so they must be listed in the order in which they
    // are reached. With two matchboxes open the look goes to 2 and then to 3.
    return [object, stages = std::move(stages)](const Scene& scene) {
        for (const auto& [done, frame] : stages)
            when(done, setLook(object, frame))(scene);
    };
}

std::vector<Panel> panels() {
    // The clue paper, the chart and the map give up no object, so they have no usedUp; freeRules
    // takes them away once the lock they help with is open.
    return {
        {.object = Matchboxes,
         .number = 1,
         .usedUp = n(Match),
         .onClose = looks(
             Matchboxes, {{matchboxOpen(1), 2}, {matchboxOpen(2), 3}, {matchboxOpen(3), 4}, {matchboxOpen(4), 5}})},
        {.object = Book, .number = 2, .usedUp = n(PenCase), .onClose = looks(Book, {{bookOpen, 2}})},
        {.object = PenCase,
         .number = 3,
         .usedUp = n(CluePaper),
         .onClose = looks(PenCase, {{penCaseOpen, 4}, {penLifted, 5}})},
        {.object = CluePaper, .number = 4, .onClose = looks(CluePaper, {{clueUnfolded, 2}})},
        {.object = Flask, .number = 5, .usedUp = n(Chart), .onClose = looks(Flask, {{flaskOpen, 2}})},
        {.object = Chart,
         .number = 6,
         .onClose = looks(Chart, {{chartUnrolled, 3}, {needleOnFirstRose, 4}, {needleOnSecondRose, 5}})},
        {.object = Map, .number = 7, .onClose = looks(Map, {{mapUnfolded, 2}})},
        {.object = SandClocks,
         .number = 8,
         .usedUp = n(Sand),
         .onClose = looks(SandClocks, {{firstSandClockTurned, 2}, {secondSandClockTurned, 5}})},
    };
}

/// The rule raises the blocker, and the prop that it starts lifts it.
UseRule starts(Object object, int target, std::string prop, int frame = 2, Fate fate = Fate::Freed) {
    // One number picks both the target and its flag: target 5 sets use(5). A prop started here
    // must reach a lift(), or the room stays blocked.
    return {.object = object,
            .target = target,
            .sets = use(target),
            .effect = {block(Blocker::Sequence), showFrame(std::move(prop), frame)},
            .fate = fate};
}

std::vector<UseRule> useRules() {
    UseRule unlock = starts(DoorKey, 5, "door");
    unlock.effect = {unlock.effect, interstitial()};
    // The lens has two rules for target 8. This one needs the candle lit and goes straight to
    // frame 4; the plain one has no such condition and would fit as well, so it stays after this
    // one in the list.
    UseRule lensInTheLight = starts(Lens, 8, "rayframe", 4);
    lensInTheLight.when = candleLit;
    return {starts(Match, 1, "candle"),
            // The chart's second rose takes the needle only after its first.
            starts(Needle, 2, "panel6_mc.chart.rot", 2, Fate::Lent),
            starts(Needle, 3, "panel6_mc.chart.rots"),
            starts(Prism, 4, "mirror1"),
            unlock,
            starts(Sand, 6, "tableclock", 12),
            {.object = Magnet,
             .target = 7,
             .sets = magnetInClock,
             .effect = {showFrame("magclock", magnetFitted), hide("hitobj7")}},
            lensInTheLight,
            starts(Lens, 8, "rayframe", 3)};
}

std::vector<FreeRule> freeRules() {
    // The numbers are those the locks pass to freefun: 1 for the emblem cupboard, 2 for the island
    // cupboard and 3 for the wall clock. Each lock sets its open flag just before that call, so
    // the condition already holds.
    return {
        {.operation = 1, .object = CluePaper, .when = emblemCupboardOpen, .guard = fr(1)},
        {.operation = 2, .object = Map, .when = islandCupboardOpen, .guard = fr(2)},
        {.operation = 3, .object = Chart, .when = wallClockOpen, .guard = fr(3)},
    };
}

Step lift() {
    return unblock(Blocker::Sequence);
}

// With no blocker given, these steps leave it to the caller to call lift() where its own work
// ends.
Step chain(int from, int to) {
    return stepping({.from = from, .to = to, .blocker = std::nullopt});
}

/// It takes an object, moves in three steps, and then the view draws back.
Step worksThenLeaves(int number, std::string view) {
    return {onFrame(1, target(number)), chain(2, 4), onFrame(4, after(300ms, {lift(), goToView(std::move(view))}))};
}

/// Round frames 2 to 9 until it is stopped. A tick that falls due after that does nothing.
Step ticking() {
    // Frame 1 is only the way in: the clock runs from 1 to 9 once, and then from 9 back to 2. The
    // flag is tested as the tick falls due, since one still pending when the sand goes in would
    // pull the clock off frame 12.
    return forEach(1, 9, [](int frame) {
        return onFrame(frame, after(300ms, when(!clockStopped, showFrame(frame == 9 ? 2 : frame + 1))));
    });
}

Step runsDownOnSand() {
    // Steps 6 to 9 lead from 12 to 14, 16, 18 and 20, with 300 ms before each move. Frame 20 is
    // also the one the views show for a stopped clock.
    const auto runDown = [](int step) { return onFrame(2 * step, after(300ms, showFrame(2 * step + 2))); };
    return {onFrame(1, target(6)), ticking(), forEach(6, 9, runDown), onFrame(20, lift())};
}

Step lightsTheRay() {
    // Frame 3 is the lens without light, and the sequence ends there. Frame 4 has both and goes on
    // to 5. ofShop also shows frame 4 when the candle is lit after the lens went in, so either
    // order completes the ray.
    return {onFrame(1, target(8)), onFrame(3, lift()), onFrame(4, {set(rayComplete), after(300ms, showFrame(5))}),
            onFrame(5, {lift(), link("raymirror", "s18", Event::Down)})};
}

/// The needle swings on a rose of the chart, and comes to rest.
Step swing(int last, int chartFrame) {
    // Moving the chart on is what offers the next rose: its frame 4, reached from the first, holds
    // target 3.
    return {chain(2, last),
            onFrame(last, {lift(), giveBack(Needle), after(300ms, showFrame("/panel6_mc.chart", chartFrame))})};
}

Step opensBoxByBox() {
    return {forEach(1, 4,
                    [](int box) {
                        // Each box is pressed on the frame of its own number: on frame 2,
                        // matchbox2 sets matchboxOpen(2) and leads to frame 3, so the boxes open
                        // strictly in turn.
                        return pressMovesOn(box, display::numbered("matchbox", box), box + 1, matchboxOpen(box));
                    }),
            onFrame(5, pickup(Match))};
}

Step spillsSand() {
    return {pressMovesOn(1, "sandclock1", 2, firstSandClockTurned),
            pressMovesOn(2, "sandclock2", 3, secondSandClockTurned),
            stepping({.from = 3, .blocker = Blocker::Sequence}),
            onFrame(5, {pickup(Sand), pictureOf(Sand, "sands")})};
}

// The clue is the gate, so the right dials alone do not open a cupboard before its paper or map
// has been unfolded. Callers set the open flag before goToView, as ofShop reads it when the view
// is shown.
Step cupboardLock(Goal goal, Flag clue, Step solved) {
    return dialLock({.goal = std::move(goal), .prefix = "z"},
                    {.start = 300ms, .gate = std::move(clue), .solved = {std::move(solved), interstitial()}});
}

// Solving this lock changes no view, so ofShop's steps do not run again and the last step has to
// show the open clock itself.
Step handsOpenWallClock() {
    return dragHands(
        {{.name = "bigneedle", .offset = 95},
         {.name = "smallneedle", .offset = -40, .marker = "quil", .mark = "hit2", .onRight = interstitial()}},
        {.start = std::nullopt,
         .gate = tableOfBearingsSeen && needleOnSecondRose,
         .delay = 200ms,
         .solved = {set(wallClockOpen), freefun(3), showFrame("/clock1", 3)}});
}

// Right and wrong bearings are both remembered, so the hand is on record before the 200 ms are
// over and s15 turns its copy by it.
Step handOpensMagneticClock() {
    return dragHands(
        {{.name = "bigneedle", .offset = handOffset, .onRight = rememberHand, .onWrong = rememberHand}},
        {.start = 300ms,
         .gate = clockStopped,
         .delay = 200ms,
         .solved = {set(magneticClockOpen), goToView("s15"), interstitial()}});
}

// Frame numbers here must match those in ofShop: it shows the open cupboards on frame 2, where the
// flask and the magnet are taken, and the unlocked door on frame 4, where pressing it leads out.
Behaviours behaviours() {
    return {
        {candle, worksThenLeaves(1, "bg1")},
        {emblemCupboard, onFrame(2, pickup(Flask))},
        {islandCupboard, onFrame(2, pickup(Magnet))},
        {wallClock, onFrame(3, pickup(Map))},
        {magneticClock, onFrame(2, {pickup(Lens), pickup(Prism)})},
        {tableClockFromAfar, ticking()},
        {tableClock, runsDownOnSand()},
        {rayFrame, lightsTheRay()},
        {mirrorInRayFrame, onFrame(6, pictureOf(DoorKey))},
        {mirror, {onFrame(1, target(4)), chain(2, 6), onFrame(6, {lift(), pickup(DoorKey)})}},
        {keyhole, worksThenLeaves(5, "s20")},
        {exitDoor, {pressMovesOn(4, "door1", 5, exitDoorOpen), onFrame(5, {blockForGood(), complete()})}},

        {matchboxes, opensBoxByBox()},
        {book, {pressMovesOn(1, "book1", 2, bookOpen), onFrame(2, pickup(PenCase))}},
        {penCase,
         {pressMovesOn(1, "pen1", 4, penCaseOpen), pressMovesOn(4, "pen2", 5, penLifted),
          onFrame(5, pickup(CluePaper))}},
        {cluePaper, pressMovesOn(1, "clues", 2, clueUnfolded)},
        {flask, {pressMovesOn(1, "flask1", 2, flaskOpen), onFrame(2, pickup(Chart))}},
        {chart, {pressMovesOn(1, "chart1", 3, chartUnrolled), onFrame(3, target(2)), onFrame(4, target(3))}},
        {chartFirstRose, swing(9, 4)},
        {chartSecondRose, swing(8, 5)},
        {map, pressMovesOn(1, "map1", 2, mapUnfolded)},
        {sandClocks, spillsSand()},

        {islandCupboardLock,
         cupboardLock({1, 3, 2}, mapUnfolded, {set(islandCupboardOpen), freefun(2), goToView("s10")})},
        {emblemCupboardLock,
         cupboardLock({3, 4, 1, 2}, clueUnfolded, {set(emblemCupboardOpen), freefun(1), goToView("s4")})},
        {wallClockHands, handsOpenWallClock()},
        {magneticClockHand, handOpensMagneticClock()},
    };
}

Variant variant() {
    Variant variant = plainObjects();
    variant.names.target = "hitobj";
    variant.names.back = "backbtn";
    variant.names.panelBlocker = "panel_stop";
    variant.paging = plainPaging(6);
    variant.objectGlow = variant.slotGlow = {.blur = 7, .strength = 7, .quality = 7};
    // The start takes down only the sequences' blocker, below.
    variant.startLiftsBlockers = false;
    variant.completion = scoredWithAnAd;
    return variant;
}

} // namespace
} // namespace room09

engine::RoomDefinition level9() {
    using namespace room09;
    return {.number = 9,
            .variant = variant(),
            .objects = Sand,
            .views = views(),
            .panels = panels(),
            .useRules = useRules(),
            .freeRules = freeRules(),
            .behaviours = behaviours(),
            // Every run of the start takes down the sequences' blocker.
            .onStart = lift()};
}

} // namespace tallowby::rooms
