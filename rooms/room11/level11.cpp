// Room 11, the village schoolroom.
#include "engine/engine.hpp"
#include "rooms/room11/candles.hpp"
#include "rooms/room11/classes.hpp"
#include "rooms/room11/objects.hpp"

namespace tallowby::rooms {

namespace room11 {
namespace {

using namespace engine;
using display::numbered;

constexpr Family d{"d"}; ///< The object has been freed.
// The rows of freeRules() all share this operation, so one freefun() tests the whole table.
// Callers set their own flag first, because the rows read the flags.
constexpr int removalTable = 1;

/// Takes out of the bar every object whose use is over.
Step clearSpentObjects() {
    return freefun(removalTable);
}

Condition matchStruck() {
    // One wick is enough: it hides all three match targets, lets the candles be swapped and frees
    // the match.
    return wickLit(1) || wickLit(2) || wickLit(3);
}

Step hotSpot(const std::string& area, Step step) {
    // The area is hidden first, so that a second tap cannot start the step again.
    return onPress(area, {hide(area), std::move(step)});
}

Step wayTo(const std::string& area, std::string view, Condition closed = never()) {
    // closed hides the area from the start once its puzzle is solved, as lockOpen does for pzhit3
    // in z2. Left out, it never does.
    return {hotSpot(area, goToView(std::move(view))), hideOnce(std::move(closed), area)};
}

/// Hidden once it has had its object.
Step targetUntilFilled(int number) {
    // The number ties three things together: target(1), the flag b(1) that rule(1, ...) sets, and
    // the area hhit1.
    return {target(number), hideOnce(b(number), numbered("hhit", number))};
}

Step lightUp(const std::string& lamp) {
    return [path = "board." + lamp](const Scene& scene) { scene[path].setAlpha(1); };
}

/// Most views are the same scene from nearer or farther, so each keeps all of it up to date.
Step schoolroom() {
    // z4 is left out of the clock step because its own script shows the set clock through
    // showSetClock(). An unlocked first drawer goes straight to frame 3, where its bulb is, while
    // the use rule starts it at frame 2.
    const auto flame = [](int n) { return when(candleLit(n), showFrame(numbered("candle", n), 2)); };
    return {pictureOf(PencilTin),
            pictureOf(Crayon),
            pictureOf(Timetable),
            pictureOf(Cone),
            pictureOf(TuckBox),
            when(firstDrawerUnlocked, showFrame("draw1", 3)),
            when(lockOpen, showFrame("draw2", 2)),
            when(dialsSet, {showFrame("?draw3", 2), showFrame("?colordraw", 2)}),
            when(clockSet && !onView("z4"), {showFrame("clock1", 2), pictureOf(YellowBulb, "clock1.stobj8")}),
            when(greenBulbIn, lightUp("green")),
            when(redBulbIn, lightUp("red")),
            when(yellowBulbIn, lightUp("yellow")),
            when(boardLit, showFrame("board", 2)),
            when(globeOpen, showFrame("worldmc1", 2)),
            forEach(1, 3, flame)};
}

// schoolroom() comes before the view's own script, which can therefore still change a prop.
View ofSchoolroom(std::string label, Step script = {}, std::string back = "bg1") {
    return {.label = std::move(label), .back = std::move(back), .script = {schoolroom(), std::move(script)}};
}

/// A clock that has been set still shows its time on later showings.
void showSetClock(const Scene& scene) {
    scene["clock"].goTo(2);
    scene["clock.bigneedle"].setRotation(-120);
    scene["clock.smallneedle"].setRotation(-116);
}

Step candleTable() {
    // The nested calls test the candles in turn, and the first at frame 2 decides: with only
    // candle 2 alight the tap leads to z20. With none alight it does nothing.
    const auto standBy = [](int n, std::string view, Step otherwise = {}) {
        return when(frameIs(numbered("candle", n), 2), goToView(std::move(view)), std::move(otherwise));
    };
    // Targets 8 to 10 are the wicks of candles 1 to 3. All three areas go once one is lit, because
    // the match is spent by then.
    const auto wick = [](int n) -> Step { return {target(n), hideOnce(matchStruck(), numbered("hhit", n))}; };
    return {forEach(8, 10, wick), when(matchStruck(), candleSwap()),
            onPress("stand_hit", standBy(1, "z11", standBy(2, "z20", standBy(3, "z19"))))};
}

// Showing z11, z20 or z19 is what sets readBy for candles 1, 2 and 3, and the digit lock waits for
// all three.
std::vector<View> views() {
    return {
        {.label = "bg1",
         .script = schoolroom(),
         .hits = {"z1", "z2", "z3", "z4", "z5", "z7", "z9", "z10", "z13", "z16"}},
        ofSchoolroom("z1", {pickup(PencilTin), pickup(Crayon), pickup(Timetable)}),
        ofSchoolroom("z2", {targetUntilFilled(1), wayTo("pzhit3", "z17", lockOpen)}), // the teacher's desk
        ofSchoolroom("z3", pickup(Cone)),
        ofSchoolroom("z4", when(clockSet, showSetClock)),
        ofSchoolroom("z5", forEach(3, 5, targetUntilFilled)),    // the lesson board
        ofSchoolroom("z6"),                                      // its lesson
        ofSchoolroom("z7", wayTo("color_hit1", "z8", dialsSet)), // the cupboard
        {"z8", "bg1", when(boardLit, show("lamps"))},            // its dials
        ofSchoolroom("z9", pickup(TuckBox)),
        ofSchoolroom("z10", candleTable()),
        {"z11", "z10", set(readBy(1))},
        ofSchoolroom("z12"), // the teacher's desk from further off
        ofSchoolroom("z13", wayTo("pzhit2", "z14")),
        {"z14", "z13", when(globeOpen, showFrame("worldmc", 2))},
        ofSchoolroom("z15", target(7), "z16"),
        ofSchoolroom("z16", wayTo("dr_hiht", "z15")),
        {"z17", "z12"},
        ofSchoolroom("z18", hideBack()),
        {"z19", "z10", set(readBy(3))},
        {"z20", "z10", set(readBy(2))},
    };
}

/// An object that holds another leaves the bar when its panel closes without it.
Panel holder(int number, Object object, Object gives, Step look = {}) {
    // The variant's taken family is temp, so temp(gives) tells that the held object is out. The
    // look is set first, then the removal table drops the holder: PencilTin goes once DrawerKey is
    // taken.
    return {
        .object = object, .number = number, .onClose = {std::move(look), when(temp(gives), clearSpentObjects())}};
}

std::vector<Panel> panels() {
    // The later state has to win over the earlier. The timetable asks for rubbed before unfolded,
    // and the pointer sets look 2, then look 4 if it has moved twice.
    std::vector<Panel> panels = {
        holder(1, PencilTin, DrawerKey),
        {.object = Timetable,
         .number = 2,
         .onOpen = when(timetableRubbed, showFrame("panel2.obj4", 4)),
         .onClose = when(timetableRubbed, setLook(Timetable, 4), when(timetableUnfolded, setLook(Timetable, 2)))},
        holder(3, Cone, RedBulb, when(coneOpen, setLook(Cone, 2))),
        holder(4, Flask, Map, when(flaskOpen, setLook(Flask, 2))),
        holder(5, Pointer, Pin,
               {when(pointerMovedOnce, setLook(Pointer, 2)), when(pointerMovedTwice, setLook(Pointer, 4))}),
        holder(6, TuckBox, Match, when(tuckBoxOpen, setLook(TuckBox, 2))),
        {.object = Map,
         .number = 7,
         .onOpen = when(mapUnrolled, showFrame("panel7.obj15", 2)),
         .onClose = when(mapUnrolled, setLook(Map, 2))},
        holder(8, PocketGlobe, DoorKey, when(pocketGlobeOpen, setLook(PocketGlobe, 2))),
    };
    // The object that opened a panel stays selected while it is open, but for the first panel's.
    for (Panel& panel : panels)
        panel.keepsSelection = panel.number != 1;
    return panels;
}

/// Objects leave the bar through the removal table alone.
UseRule rule(int target, Object object, Step effect, Step then = {}) {
    // The rule sets b(target) and asks that it be unset, so it works once. Fate::Kept leaves the
    // object in the bar until its row in freeRules() lets it go; the then step follows that
    // removal.
    return {.object = object,
            .target = target,
            .when = !b(target),
            .sets = b(target),
            .effect = {std::move(effect), clearSpentObjects(), std::move(then)},
            .fate = Fate::Kept};
}

/// The board lights up once it has all three bulbs.
Step lightBoardWhenFull() {
    // All three bulb rules end here, so the bulbs may go in in any order and just the last one
    // passes. boardLit is set at once, without waiting for the 300 ms.
    return when(greenBulbIn && redBulbIn && yellowBulbIn,
                {set(boardLit), after(300ms, {showFrame("/board", 2), interstitial()})});
}

std::vector<UseRule> useRules() {
    // Some effects only start a chain: rule 2 shows the timetable at frame 3, which passes to
    // frame 4, where it counts as rubbed.
    return {rule(1, DrawerKey, {hide("hhit1"), showFrame("draw1", 2)}, interstitial()),
            rule(2, Crayon, showFrame("panel2.obj4", 3)),
            rule(3, GreenBulb, {hide("hhit3"), lightUp("green")}, lightBoardWhenFull()),
            rule(4, RedBulb, {hide("hhit4"), lightUp("red")}, lightBoardWhenFull()),
            rule(5, YellowBulb, {hide("hhit5"), lightUp("yellow")}, lightBoardWhenFull()),
            rule(6, Pin, {hide("panel6.hhit6"), showFrame("panel6.obj11", 2)}),
            rule(7, DoorKey, {hide("hhit7"), showFrame("door_mc1", 2)}),
            rule(8, Match, showFrame("candle1", 2)),
            rule(9, Match, showFrame("candle2", 2)),
            rule(10, Match, showFrame("candle3", 2), interstitial())};
}

std::vector<FreeRule> freeRules() {
    // A holder's row waits until its content is taken, a tool's until the tool has done its work:
    // taking RedBulb frees Cone, and redBulbIn frees RedBulb itself.
    const auto row = [](Object object, Condition spent) {
        return FreeRule{.operation = removalTable, .object = object, .when = std::move(spent), .guard = d(object)};
    };
    return {row(PencilTin, temp(DrawerKey)),
            row(DrawerKey, firstDrawerUnlocked),
            row(Crayon, timetableCrayoned),
            row(Timetable, clockSet),
            row(Cone, temp(RedBulb)),
            row(RedBulb, redBulbIn),
            row(GreenBulb, greenBulbIn),
            row(YellowBulb, yellowBulbIn),
            row(Flask, temp(Map)),
            row(Pointer, temp(Pin)),
            row(TuckBox, temp(Match)),
            row(DoorKey, doorUnlocked),
            row(Pin, pinInTuckBox),
            row(PocketGlobe, temp(DoorKey)),
            row(Map, globeOpen),
            row(Match, matchStruck())};
}

Step handsOpenWallClock() {
    // The hands are gated by the rubbed timetable. clockSet is set before the removal because the
    // timetable's row waits on it, and frame 2 then offers the bulb.
    return {dragHands(
                {{.name = "bigneedle", .offset = -90},
                 {.name = "smallneedle", .offset = 4, .marker = "quil", .mark = "hit2", .onRight = interstitial()}},
                {.start = std::nullopt,
                 .gate = timetableRubbed,
                 .delay = 200ms,
                 .solved = {set(clockSet), clearSpentObjects(), showFrame(2)}}),
            onFrame(2, pickup(YellowBulb))};
}

/// The three dials are one puzzle, so the room remembers which of them are right.
Step dial(int number, Step afterSolving = {}) {
    // Whichever dial comes right last finds all three flags set and finishes the puzzle with its
    // own afterSolving.
    const Step allDialsRight =
        when(vcount(1) && vcount(2) && vcount(3), {set(dialsSet), goToView("z7"), std::move(afterSolving)});
    // Turning a dial away from its place clears its flag again, so with 1 and 3 right nothing
    // happens until 2 is right as well.
    return dragHands(
        {{.name = "bigneedle", .offset = 91, .onRight = set(vcount(number)), .onWrong = clear(vcount(number))}},
        {.start = 0ms, .gate = boardLit, .delay = 200ms, .solved = allDialsRight});
}

Step worldPuzzle() {
    // The dials are set up only while the globe is shut; afterwards z14's script shows worldmc at
    // frame 2. globeOpen is set before the removal, because the map's row waits on it.
    return {
        when(!globeOpen, dialLock({.goal = {5, 4, 3, 2, 1, 8, 7, 6}, .prefix = "w"},
                                  {.start = 0ms,
                                   .gate = mapUnrolled,
                                   .delay = 100ms,
                                   .solved = {set(globeOpen), clearSpentObjects(), showFrame(2), interstitial()}})),
        onFrame(2, pickup(PocketGlobe))};
}

Step digitLockDials() {
    // Each readBy flag needs its own candle alight, so the flame has to visit all three before
    // this gate opens.
    return dialLock({.goal = {4, 6, 8}, .prefix = "n"},
                    {.start = 0ms,
                     .gate = readBy(1) && readBy(2) && readBy(3),
                     .atOnce = interstitial(),
                     .delay = 100ms,
                     .solved = {set(lockOpen), clearSpentObjects(), goToView("z2"), interstitial()}});
}

/// A panel's contents that one tap opens.
Step opens(const std::string& area, Flag opened, Step offers) {
    // The flag is set on reaching frame 2 and not by the tap, so it holds however the frame is
    // reached; the map's onOpen goes there directly.
    return {onFrame(1, hotSpot(area, showFrame(2))), onFrame(2, {set(std::move(opened)), std::move(offers)})};
}

/// The frame gives way to the next by itself.
Step passing(int frame) {
    return onFrame(frame, after(200ms, showFrame(frame + 1)));
}

Step rubbingTheTimetable() {
    // Frame 1 waits for a tap, 2 for the crayon, 3 passes by itself, 4 is rubbed and a last tap
    // leads to 5. Use rule 2 makes the step from 2 to 3.
    return {opens("paper_hit", timetableUnfolded, target(2)), passing(3),
            onFrame(4, {set(timetableRubbed), hotSpot("paper_hit1", showFrame(5))})};
}

Step pointerSlides() {
    // mstick_hit is wired without hotSpot(), so the tap does not hide it. Frame 3 passes to 4
    // after 200 ms, and the pin is offered there.
    return {onFrame(1, onPress("mstick_hit", nextFrame())), onFrame(2, set(pointerMovedOnce)), passing(3),
            onFrame(4, {set(pointerMovedTwice), pickup(Pin)})};
}

Step doorSwings() {
    // Use rule 7 starts this at frame 2. The block lasts 500 + 300 = 800 ms, and frame 4 has to
    // lift it before z18, where the way out needs a tap.
    return {onFrame(2, {block(), after(500ms, showFrame(3))}), onFrame(3, after(300ms, showFrame(4))),
            onFrame(4, {unblock(), goToView("z18")})};
}

Behaviours behaviours() {
    // The classes seen from afar show only an object's picture, while the close-ups let it be
    // taken. The outer tuck box takes the pin; the inner one passes from frame 2 to 3 and offers
    // the match.
    return {
        {candle1, candle(1)},
        {candle2, candle(2)},
        {candle3, candle(3)},
        {lessonBoard, onFrame(2, link("color_hit", "z6", display::Event::Down))},
        {globeFromAfar, onFrame(2, pictureOf(PocketGlobe))},
        {firstDrawerFromAfar, onFrame(3, pictureOf(GreenBulb))},
        {secondDrawerFromAfar, onFrame(2, pictureOf(Flask))},
        {colourDrawerFromAfar, onFrame(2, pictureOf(Pointer))},
        {firstDrawer, {stepping({.to = 3, .pace = 200ms}), onFrame(3, pickup(GreenBulb))}},
        {secondDrawer, onFrame(2, pickup(Flask))},
        {colourDrawer, onFrame(2, pickup(Pointer))},
        {door, doorSwings()},
        {wayOut, {onFrame(1, hotSpot("dr_hiht1", showFrame(2))), onFrame(2, {blockForGood(), complete()})}},

        {pencilTin, onFrame(1, pickup(DrawerKey))},
        {timetable, rubbingTheTimetable()},
        {cone, opens("cone_hit", coneOpen, pickup(RedBulb))},
        {flask, opens("flask_hit", flaskOpen, pickup(Map))},
        {pointer, pointerSlides()},
        {tuckBox, onFrame(1, target(6))},
        {tuckBoxInside, {passing(2), onFrame(3, {set(tuckBoxOpen), pickup(Match)})}},
        {map, opens("paper_hit3", mapUnrolled, hotSpot("paper_hit4", showFrame(3)))},
        {pocketGlobe, opens("wrd_hit", pocketGlobeOpen, pickup(DoorKey))},

        {wallClockHands, handsOpenWallClock()},
        {cupboardDial1, dial(1, interstitial())},
        {cupboardDial2, dial(2, interstitial())},
        {cupboardDial3, dial(3)},
        {globeLock, worldPuzzle()},
        {digitLock, digitLockDials()},
    };
}

Variant variant() {
    // The prefixes must match the names spelled out above, such as hhit1 and clock1.stobj8, and
    // holder() relies on taken being temp. keepsSelection is on here, but panels() turns it off
    // for the first panel.
    Variant variant = plainObjects();
    variant.names.pickup = "stobj";
    variant.names.target = "hhit";
    variant.names.taken = temp;
    variant.names.panelBlocker = variant.names.sequenceBlocker = "stop_panel";
    variant.names.panelSuffix = "";
    variant.startDelay = 0ms;
    variant.panels.keepsSelection = variant.panels.keepsPanelObjects = variant.panels.keepsObjectGlow = true;
    variant.completion = scoredWithAnAd;
    return variant;
}

} // namespace
} // namespace room11

engine::RoomDefinition level11() {
    using namespace room11;
    return {.number = 11,
            .variant = variant(),
            .objects = Match,
            .views = views(),
            .panels = panels(),
            .useRules = useRules(),
            .freeRules = freeRules(),
            .behaviours = behaviours()};
}

} // namespace tallowby::rooms
