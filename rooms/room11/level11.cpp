// Room 11, the village schoolroom.
#include "engine/engine.hpp"
#include "rooms/room11/candles.hpp"
#include "rooms/room11/objects.hpp"

namespace tallowby::rooms {

namespace room11 {
namespace {

using namespace engine;
using display::numbered;

constexpr Family d{"d"}; ///< The object has been freed.
constexpr int removalTable = 1;

Step moveinventory() {
    return freefun(removalTable);
}

Condition matchStruck() {
    return b(8) || b(9) || b(10);
}

Step hotSpot(const std::string& area, Step step) {
    return onPress(area, {hide(area), std::move(step)});
}

Step wayTo(const std::string& area, std::string view, Condition closed = never()) {
    return {hotSpot(area, goToView(std::move(view))), hideOnce(std::move(closed), area)};
}

/// Hidden once it has had its object.
Step targetUntilFilled(int number) {
    return {target(number), hideOnce(b(number), numbered("hhit", number))};
}

Step lightUp(const std::string& lamp) {
    return [path = "board." + lamp](const Scene& scene) { scene[path].setAlpha(1); };
}

/// Most views are the same scene from nearer or farther, so each keeps all of it up to date.
Step schoolroom() {
    const auto flame = [](int n) { return when(candleLit(n), showFrame(numbered("candle", n), 2)); };
    return {pictureOf(PencilTin),
            pictureOf(Crayon),
            pictureOf(Timetable),
            pictureOf(Cone),
            pictureOf(TuckBox),
            when(b(1), showFrame("draw1", 3)),
            when(lockOpen, showFrame("draw2", 2)),
            when(dialsSet, {showFrame("?draw3", 2), showFrame("?colordraw", 2)}),
            when(clockSet && !onView("z4"), {showFrame("clock1", 2), pictureOf(YellowBulb, "clock1.stobj8")}),
            when(b(3), lightUp("green")),
            when(b(4), lightUp("red")),
            when(b(5), lightUp("yellow")),
            when(boardLit, showFrame("board", 2)),
            when(globeOpen, showFrame("worldmc1", 2)),
            forEach(1, 3, flame)};
}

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
    const auto standBy = [](int n, std::string view, Step otherwise = {}) {
        return when(frameIs(numbered("candle", n), 2), goToView(std::move(view)), std::move(otherwise));
    };
    const auto wick = [](int n) -> Step { return {target(n), hideOnce(matchStruck(), numbered("hhit", n))}; };
    return {forEach(8, 10, wick), when(matchStruck(), candleSwap()),
            onPress("stand_hit", standBy(1, "z11", standBy(2, "z20", standBy(3, "z19"))))};
}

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
        {"z17", "z12", forEach(1, 3, [](int n) { return when(readBy(n), show(numbered("flame", n))); })},
        ofSchoolroom("z18", hideBack()),
        {"z19", "z10", set(readBy(3))},
        {"z20", "z10", set(readBy(2))},
    };
}

/// An object that holds another leaves the bar when its panel closes without it.
Panel holder(int number, Object object, Object gives, Step look = {}) {
    return {.object = object, .number = number, .onClose = {std::move(look), when(temp(gives), moveinventory())}};
}

std::vector<Panel> panels() {
    std::vector<Panel> panels = {
        holder(1, PencilTin, DrawerKey),
        {.object = Timetable,
         .number = 2,
         .onOpen = when(timetableRubbed, showFrame("panel2.obj4", 4)),
         .onClose = when(timetableRubbed, setLook(Timetable, 4), when(a(6), setLook(Timetable, 2)))},
        holder(3, Cone, RedBulb, when(a(2), setLook(Cone, 2))),
        holder(4, Flask, Map, when(a(3), setLook(Flask, 2))),
        holder(5, Pointer, Pin, {when(a(9), setLook(Pointer, 2)), when(a(10), setLook(Pointer, 4))}),
        holder(6, TuckBox, Match, when(a(11), setLook(TuckBox, 2))),
        {.object = Map,
         .number = 7,
         .onOpen = when(mapUnrolled, showFrame("panel7.obj15", 2)),
         .onClose = when(mapUnrolled, setLook(Map, 2))},
        holder(8, PocketGlobe, DoorKey, when(a(13), setLook(PocketGlobe, 2))),
    };
    // The object that opened a panel stays selected while it is open, but for the first panel's.
    for (Panel& panel : panels)
        panel.keepsSelection = panel.number != 1;
    return panels;
}

/// Objects leave the bar through the removal table alone.
UseRule rule(int target, Object object, Step effect, Step then = {}) {
    return {.object = object,
            .target = target,
            .when = !b(target),
            .sets = b(target),
            .effect = {std::move(effect), moveinventory(), std::move(then)},
            .fate = Fate::Kept};
}

/// The board check.
Step nextfun() {
    return when(b(3) && b(4) && b(5),
                {set(boardLit), surelyAfter(300ms, {showFrame("/board", 2), interstitial()})});
}

std::vector<UseRule> useRules() {
    return {rule(1, DrawerKey, {hide("hhit1"), showFrame("draw1", 2)}, interstitial()),
            rule(2, Crayon, showFrame("panel2.obj4", 3)),
            rule(3, GreenBulb, {hide("hhit3"), lightUp("green")}, nextfun()),
            rule(4, RedBulb, {hide("hhit4"), lightUp("red")}, nextfun()),
            rule(5, YellowBulb, {hide("hhit5"), lightUp("yellow")}, nextfun()),
            rule(6, Pin, {hide("panel6.hhit6"), showFrame("panel6.obj11", 2)}),
            rule(7, DoorKey, {hide("hhit7"), showFrame("door_mc1", 2)}),
            rule(8, Match, showFrame("candle1", 2)),
            rule(9, Match, showFrame("candle2", 2)),
            rule(10, Match, showFrame("candle3", 2), interstitial())};
}

std::vector<FreeRule> freeRules() {
    const auto row = [](Object object, Condition spent) {
        return FreeRule{.operation = removalTable, .object = object, .when = std::move(spent), .guard = d(object)};
    };
    return {row(PencilTin, temp(DrawerKey)),
            row(DrawerKey, b(1)),
            row(Crayon, b(2)),
            row(Timetable, clockSet),
            row(Cone, temp(RedBulb)),
            row(RedBulb, b(4)),
            row(GreenBulb, b(3)),
            row(YellowBulb, b(5)),
            row(Flask, temp(Map)),
            row(Pointer, temp(Pin)),
            row(TuckBox, temp(Match)),
            row(DoorKey, b(7)),
            row(Pin, b(6)),
            row(PocketGlobe, temp(DoorKey)),
            row(Map, globeOpen),
            row(Match, matchStruck())};
}

Step wallClock() {
    return {dragHands(
                {{.name = "bigneedle", .offset = -90},
                 {.name = "smallneedle", .offset = 4, .marker = "quil", .mark = "hit2", .onRight = interstitial()}},
                {.start = std::nullopt,
                 .gate = timetableRubbed,
                 .delay = 200ms,
                 .solved = {set(clockSet), moveinventory(), showFrame(2)}}),
            onFrame(2, pickup(YellowBulb))};
}

/// The three dials are one puzzle, so the room remembers which of them are right.
Step dial(int number, Step afterSolving = {}) {
    const Step callfn =
        when(vcount(1) && vcount(2) && vcount(3), {set(dialsSet), goToView("z7"), std::move(afterSolving)});
    return dragHands(
        {{.name = "bigneedle", .offset = 91, .onRight = set(vcount(number)), .onWrong = clear(vcount(number))}},
        {.start = 0ms, .gate = boardLit, .delay = 200ms, .solved = callfn});
}

Step worldPuzzle() {
    return {when(!globeOpen, dialLock({.goal = {5, 4, 3, 2, 1, 8, 7, 6}, .prefix = "w"},
                                      {.start = 0ms,
                                       .gate = mapUnrolled,
                                       .delay = 100ms,
                                       .solved = {set(globeOpen), moveinventory(), showFrame(2), interstitial()}})),
            onFrame(2, pickup(PocketGlobe))};
}

Step digitLock() {
    return dialLock({.goal = {4, 6, 8}, .prefix = "n"},
                    {.start = 0ms,
                     .gate = readBy(1) && readBy(2) && readBy(3),
                     .atOnce = interstitial(),
                     .delay = 100ms,
                     .solved = {set(lockOpen), moveinventory(), goToView("z2"), interstitial()}});
}

/// A panel's contents that one tap opens.
Step opens(const std::string& area, Flag opened, Step offers) {
    return {onFrame(1, hotSpot(area, showFrame(2))), onFrame(2, {set(std::move(opened)), std::move(offers)})};
}

/// The frame gives way to the next by itself.
Step passing(int frame) {
    return onFrame(frame, after(200ms, showFrame(frame + 1)));
}

Step timetable() {
    return {opens("paper_hit", a(6), target(2)), passing(3),
            onFrame(4, {set(timetableRubbed), hotSpot("paper_hit1", showFrame(5))})};
}

Step pointer() {
    return {onFrame(1, onPress("mstick_hit", nextFrame())), onFrame(2, set(a(9))), passing(3),
            onFrame(4, {set(a(10)), pickup(Pin)})};
}

Step door() {
    return {onFrame(2, {block(), after(500ms, showFrame(3))}), onFrame(3, after(300ms, showFrame(4))),
            onFrame(4, {unblock(), goToView("z18")})};
}

Behaviours behaviours() {
    return {
        {"bnbh_3820", candle(1)},
        {"hh_3821", candle(2)},
        {"uyty_3822", candle(3)},
        {"colorballs_3733", onFrame(2, link("color_hit", "z6", display::Event::Down))},
        {"clue_3712", onFrame(2, pictureOf(PocketGlobe))},
        {"cupdoor4_3726", onFrame(3, pictureOf(GreenBulb))},
        {"door5_3728", onFrame(2, pictureOf(Flask))},
        {"cupdoor3_3717", onFrame(2, pictureOf(Pointer))},
        {"cxvcxv_3811", {stepping({.to = 3, .pace = 200ms}), onFrame(3, pickup(GreenBulb))}},
        {"xcxzc_3813", onFrame(2, pickup(Flask))},
        {"vbnvn_3817", onFrame(2, pickup(Pointer))},
        {"cvbb_3828", door()},
        {"vvfg_3840", {onFrame(1, hotSpot("dr_hiht1", showFrame(2))), onFrame(2, {blockForGood(), complete()})}},

        {"htrfyhcopy2_3776", onFrame(1, pickup(DrawerKey))},
        {"vcb_3780", timetable()},
        {"cxvcbv_3784", opens("cone_hit", a(2), pickup(RedBulb))},
        {"ghuhkgj_3788", opens("flask_hit", a(3), pickup(Map))},
        {"xcv_3792", pointer()},
        {"vbvcb_3795", onFrame(1, target(6))},
        {"gbhfjghjfh_3796", {passing(2), onFrame(3, {set(a(11)), pickup(Match)})}},
        {"cvfgft_3800", opens("paper_hit3", mapUnrolled, hotSpot("paper_hit4", showFrame(3)))},
        {"vnbhjkh_3804", opens("wrd_hit", a(13), pickup(DoorKey))},

        {"clockpuzzle1", wallClock()},
        {"rotatepuz1", dial(1, interstitial())},
        {"rotatepuz2", dial(2, interstitial())},
        {"rotatepuz3", dial(3)},
        {"puzzles2", worldPuzzle()},
        {"puzzles3", digitLock()},
    };
}

Variant variant() {
    Variant variant = plainObjects();
    variant.names.pickup = "stobj";
    variant.names.target = "hhit";
    variant.names.taken = temp;
    variant.names.panelBlocker = variant.names.sequenceBlocker = "stop_panel";
    variant.names.panelSuffix = "";
    variant.startDelay = 0ms;
    variant.panels.keepsSelection = variant.panels.keepsPanelObjects = variant.panels.keepsObjectGlow = true;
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
            .behaviours = behaviours(),
            .completion = {.savesFirst = false, .interstitial = true, .hidesBack = true, .stopsClock = false}};
}

} // namespace tallowby::rooms
