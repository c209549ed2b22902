// Room 9, the ship's-chronometer maker's harbour shop.
#include "engine/engine.hpp"
#include "rooms/room09/objects.hpp"

#include <cmath>

namespace tallowby::rooms {

namespace room09 {
namespace {

using namespace engine;
using display::Event;

constexpr Family n{"n"};   ///< The object has been taken.
constexpr Family ph{"ph"}; ///< Something has been done, mostly inside a panel.
constexpr Family a{"a"};   ///< A panel's closing has freed its object.
const Flag tableOfBearingsSeen = ph(19);
const Flag rayComplete = ph(21);
const Flag opensymbol{"opensymbol"};
const Flag openmap{"openmap"};
const Flag openclk{"openclk"};
const Flag openmagclk{"openmagclk"};
const Flag candleLit = use(1);
const Flag clockStopped = use(6);
const Flag lensFitted = use(8);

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
    const int bearing = static_cast<int>(std::lround(scene["bigneedle"].pose().rotation)) - handOffset;
    forEachBearing([&](int other) { scene.room.set(handLeftAt(other), false); });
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
    return {.label = std::move(label),
            .back = "bg1",
            .script = {pictureOf(Matchboxes), pictureOf(Book), pictureOf(Needle), pictureOf(SandClocks),
                       when(opensymbol, showFrame("cupboard1", 2)), when(openmap, showFrame("cupboard2", 2)),
                       when(clockStopped, showFrame("tableclock", 20)), when(openclk, showFrame("clock1", 3)),
                       when(use(7), showFrame("bigmagclock.magclock", magnetFitted)),
                       when(openmagclk, showFrame("bigmagclock", 2)), when(candleLit, showFrame("rayframe", 2)),
                       when(lensFitted, showFrame("rayframe", 3)),
                       when(candleLit && lensFitted, showFrame("rayframe", 4)),
                       when(rayComplete, showFrame("rayframe", 5)), when(use(4), showFrame("rayframe.mirror1", 6)),
                       when(use(5), showFrame("door", 4)), handAsLeft, std::move(script)}};
}

std::vector<View> views() {
    return {
        {.label = "bg1",
         .script = ofShop("bg1", hideOnce(candleLit, "hit2")).script,
         .hits = {"s1", "s2", "s3", "s4", "s6", "s7", "s8", "s10", "s12", "s13", "s15", "s20"}},
        ofShop("s1", pickup(Matchboxes)),
        ofShop("s2"), // the candle
        ofShop("s3", pickup(Book)),
        ofShop("s4", linkUntil("hita1", "s5", opensymbol, Event::Down)), // the cupboard of emblems
        {"s5", "s4"},
        ofShop("s6", pickup(Needle)),
        ofShop("s7", set(tableOfBearingsSeen)),
        ofShop("s8"),                                                   // the wall clock
        ofShop("s10", linkUntil("hita2", "s11", openmap, Event::Down)), // the cupboard of islands
        {"s11", "s10"},
        ofShop("s12", pickup(SandClocks)),
        ofShop("s13", link("hita3", "s14", Event::Down)), // the table clock
        {"s14", "s13", when(clockStopped, showFrame("tableclock", 20))},
        ofShop("s15", linkUntil("hita5", "s16", openmagclk, Event::Down)), // the magnetic clock
        {"s16", "s15", {target(7), when(use(7), {hide("hitobj7"), showFrame("magclock", magnetFitted)})}},
        {"s18", "bg1", when(use(4), showFrame("mirror1", 6))},
        ofShop("s20", linkUntil("hita4", "s21", use(5), Event::Down)), // the door
        {"s21", "s20"},
    };
}

/// In the bar the object takes the look of the last thing done to it.
Step looks(Object object, std::vector<std::pair<Flag, int>> stages) {
    return [object, stages = std::move(stages)](const Scene& scene) {
        for (const auto& [done, frame] : stages)
            when(done, setLook(object, frame))(scene);
    };
}

std::vector<Panel> panels() {
    return {
        {.object = Matchboxes,
         .number = 1,
         .usedUp = n(Match),
         .guard = a(11),
         .onClose = looks(Matchboxes, {{ph(1), 2}, {ph(2), 3}, {ph(3), 4}, {ph(4), 5}})},
        {.object = Book, .number = 2, .usedUp = n(PenCase), .guard = a(12), .onClose = looks(Book, {{ph(5), 2}})},
        {.object = PenCase,
         .number = 3,
         .usedUp = n(CluePaper),
         .guard = a(13),
         .onClose = looks(PenCase, {{ph(6), 4}, {ph(7), 5}})},
        {.object = CluePaper, .number = 4, .onClose = looks(CluePaper, {{ph(8), 2}})},
        {.object = Flask, .number = 5, .usedUp = n(Chart), .guard = a(14), .onClose = looks(Flask, {{ph(9), 2}})},
        {.object = Chart, .number = 6, .onClose = looks(Chart, {{ph(10), 3}, {use(2), 4}, {use(3), 5}})},
        {.object = Map, .number = 7, .onClose = looks(Map, {{ph(11), 2}})},
        {.object = SandClocks,
         .number = 8,
         .usedUp = n(Sand),
         .guard = a(15),
         .onClose = looks(SandClocks, {{ph(12), 2}, {ph(13), 5}})},
    };
}

/// The rule raises the blocker, and the prop that it starts lifts it.
UseRule starts(Object object, int target, std::string prop, int frame = 2, Fate fate = Fate::Freed) {
    return {.object = object,
            .target = target,
            .sets = use(target),
            .effect = {block(Blocker::Sequence), showFrame(std::move(prop), frame)},
            .fate = fate};
}

std::vector<UseRule> useRules() {
    UseRule unlock = starts(DoorKey, 5, "door");
    unlock.effect = {unlock.effect, interstitial()};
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
             .sets = use(7),
             .effect = {showFrame("magclock", magnetFitted), hide("hitobj7")}},
            lensInTheLight,
            starts(Lens, 8, "rayframe", 3)};
}

std::vector<FreeRule> freeRules() {
    return {
        {.operation = 1, .object = CluePaper, .when = opensymbol, .guard = fr(1)},
        {.operation = 2, .object = Map, .when = openmap, .guard = fr(2)},
        {.operation = 3, .object = Chart, .when = openclk, .guard = fr(3)},
    };
}

Step lift() {
    return unblock(Blocker::Sequence);
}

Step chain(int from, int to) {
    return stepping({.from = from, .to = to, .blocker = std::nullopt});
}

/// It takes an object, moves in three steps, and then the view draws back.
Step worksThenLeaves(int number, std::string view) {
    return {onFrame(1, target(number)), chain(2, 4), onFrame(4, after(300ms, {lift(), goToView(std::move(view))}))};
}

/// Round frames 2 to 9 until it is stopped. A tick that falls due after that does nothing.
Step ticking() {
    return forEach(1, 9, [](int frame) {
        return onFrame(frame, after(300ms, when(!clockStopped, showFrame(frame == 9 ? 2 : frame + 1))));
    });
}

Step tableClock() {
    const auto runDown = [](int step) { return onFrame(2 * step, after(300ms, showFrame(2 * step + 2))); };
    return {onFrame(1, target(6)), ticking(), forEach(6, 9, runDown), onFrame(20, lift())};
}

Step rayFrame() {
    return {onFrame(1, target(8)), onFrame(3, lift()), onFrame(4, {set(rayComplete), after(300ms, showFrame(5))}),
            onFrame(5, {lift(), link("raymirror", "s18", Event::Down)})};
}

/// The needle swings on a rose of the chart, and comes to rest.
Step swing(int last, int chartFrame) {
    return {chain(2, last),
            onFrame(last, {lift(), giveBack(Needle), after(300ms, showFrame("/panel6_mc.chart", chartFrame))})};
}

Step press(int frame, std::string part, Flag done, int next) {
    return onFrame(frame, onPress(std::move(part), {set(std::move(done)), showFrame(next)}));
}

Step matchboxes() {
    return {forEach(1, 4, [](int box) { return press(box, display::numbered("matchbox", box), ph(box), box + 1); }),
            onFrame(5, pickup(Match))};
}

Step sandClocks() {
    return {press(1, "sandclock1", ph(12), 2), press(2, "sandclock2", ph(13), 3),
            stepping({.from = 3, .blocker = Blocker::Sequence}),
            onFrame(5, {pickup(Sand), pictureOf(Sand, "sands")})};
}

Step cupboardLock(Goal goal, Flag clue, Step solved) {
    return dialLock({.goal = std::move(goal), .prefix = "z"},
                    {.start = 300ms, .gate = std::move(clue), .solved = {std::move(solved), interstitial()}});
}

Step wallClock() {
    return dragHands(
        {{.name = "bigneedle", .offset = 95},
         {.name = "smallneedle", .offset = -40, .marker = "quil", .mark = "hit2", .onRight = interstitial()}},
        {.start = std::nullopt,
         .gate = tableOfBearingsSeen && use(3),
         .delay = 200ms,
         .solved = {set(openclk), freefun(3), showFrame("/clock1", 3)}});
}

Step magneticClock() {
    return dragHands(
        {{.name = "bigneedle", .offset = handOffset, .onRight = rememberHand, .onWrong = rememberHand}},
        {.start = 300ms,
         .gate = clockStopped,
         .delay = 200ms,
         .solved = {set(openmagclk), goToView("s15"), interstitial()}});
}

Behaviours behaviours() {
    return {
        {"candle_3276", worksThenLeaves(1, "bg1")},
        {"cupboarddoor_3251", onFrame(2, pickup(Flask))},
        {"ghrth_3410", onFrame(2, pickup(Magnet))},
        {"wallclck_3279", onFrame(3, pickup(Map))},
        {"ghrtyg_3262", onFrame(2, {pickup(Lens), pickup(Prism)})},
        {"MNJK_3282", ticking()},
        {"sandclckround_3391", tableClock()},
        {"yhty4y_3284", rayFrame()},
        {"jryyuryr_3286", onFrame(6, pictureOf(DoorKey))},
        {"bookm_3412", {onFrame(1, target(4)), chain(2, 6), onFrame(6, {lift(), pickup(DoorKey)})}},
        {"cvnm_3420", worksThenLeaves(5, "s20")},
        {"dooranimation_3416",
         {onFrame(4, onPress("door1", {set(ph(15)), showFrame(5)})), onFrame(5, {blockForGood(), complete()})}},

        {"gdg_3345", matchboxes()},
        {"rtyert_3352", {press(1, "book1", ph(5), 2), onFrame(2, pickup(PenCase))}},
        {"jythj_3356", {press(1, "pen1", ph(6), 4), press(4, "pen2", ph(7), 5), onFrame(5, pickup(CluePaper))}},
        {"sffsf_3360", press(1, "clues", ph(8), 2)},
        {"erfger_3363", {press(1, "flask1", ph(9), 2), onFrame(2, pickup(Chart))}},
        {"ffgf_3367", {press(1, "chart1", ph(10), 3), onFrame(3, target(2)), onFrame(4, target(3))}},
        {"KIOL_3311", swing(9, 4)},
        {"uikkuk_3370", swing(8, 5)},
        {"bfdgr_3373", press(1, "map1", ph(11), 2)},
        {"gferf_3376", sandClocks()},

        {"puzzleb1", cupboardLock({1, 3, 2}, ph(11), {set(openmap), freefun(2), goToView("s10")})},
        {"puzzleb2", cupboardLock({3, 4, 1, 2}, ph(8), {set(opensymbol), freefun(1), goToView("s4")})},
        {"clockpuzzle", wallClock()},
        {"magclock", magneticClock()},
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
            .completion = {.savesFirst = false, .interstitial = true, .hidesBack = true, .stopsClock = false},
            // Every run of the start takes down the sequences' blocker.
            .onStart = lift()};
}

} // namespace tallowby::rooms
