// Room 3, the tea merchant's tasting room.
#include "engine/engine.hpp"
#include "rooms/room03/caddy.hpp"
#include "rooms/room03/objects.hpp"
#include "rooms/room03/puzzles.hpp"

namespace tallowby::rooms {

namespace room03 {
namespace {

using namespace engine;
using display::numbered;

constexpr int screws = 4;
constexpr int inlays = 4;
constexpr const char* box = "cup.cu1.box";

/// Screws and inlays count from 1. A screw's target has the number of its flag.
int screwTarget(int screw) {
    return 3 + screw;
}

Flag inlaySet(int inlay) {
    return use(10 + inlay);
}

Condition allScrewsOut() {
    return use(4) && use(5) && use(6) && use(7);
}

/// Most views are the same scene from nearer or farther, so each keeps all of it up to date.
View ofRoom(std::string label, Step script = {}, std::string back = "bg1") {
    const Step inlaysInPlace =
        forEach(1, inlays, [](int inlay) { return when(inlaySet(inlay), showFrame(box, 2 * inlay + 1)); });
    return {.label = std::move(label),
            .back = std::move(back),
            .script = {pictureOf(SillInlay), pictureOf(ShelfInlay), pictureOf(TableInlay), inlaysInPlace,
                       when(open(3), showFrame("cup.cu1", 2)), when(pv(1), showFrame("?cha", 2)),
                       when(use(8), showFrame("?kl", 5)), std::move(script)}};
}

std::vector<View> views() {
    return {
        {.label = "bg1",
         .script = ofRoom("bg1").script,
         .hits = {"zoom1", "zoom3", "zoom4", "zoom6", "zoom9", "zoom10", "zoom13", "zoom15", "zoom17", "zoom19",
                  "zoom18", "zoom20", "zoom29"}},
        ofRoom("zoom1"),              // the strongbox
        ofRoom("zoom3"),              // the tea chest
        ofRoom("zoom4"),              // the grille
        ofRoom("zoom5", {}, "zoom6"), // the dresser's keyhole
        ofRoom("zoom6", {link("zss1", "zoom5"), link("zss2", "zoom1"), hideOnce(use(8), "zss1")}), // the dresser
        ofRoom("zoom9"),                                                                           // the urn
        ofRoom("zoom10"),                                                                          // the chart case
        ofRoom("zoom13"),                                                         // the tiled cabinet
        ofRoom("zoom15"),                                                         // the blending chest
        ofRoom("zoom17", pickup(SillInlay)),                                      // the window sill
        ofRoom("zoom18", pickup(ShelfInlay)),                                     // the canisters
        ofRoom("zoom19", pickup(TableInlay)),                                     // the tasting table
        ofRoom("zoom20", {target(11), hideOnce(inlaySet(inlays), "hitstobj11")}), // the lacquer cabinet
        ofRoom("zoom29"),                                                         // the scale on the door
        {"zoom11", "zoom10"},
        {"zoom12", "zoom6"},
        {"zoom21", "zoom20"},
    };
}

std::vector<Panel> panels() {
    return {
        {.object = ToolRoll, .usedUp = th(DresserKey) && th(Screwdriver) && th(LeafTea), .guard = fr(1)},
        {.object = MakersCard},
        {.object = Scroll},
        {.object = TeaCloth},
        {.object = Tray},
        {.object = Caddy, .usedUp = th(WeighingSlip), .guard = fr(2)},
        {.object = WeighingSlip},
        {.object = Waybill},
    };
}

/// The sample fills its dish, in the panel and in the bar.
UseRule pourSample(Object sample, int dish) {
    const auto fill = [mark = numbered("c", dish)](const Scene& scene) {
        scene["panel5.objj"][mark].setAlpha(1);
        scene.room.bar().look(Tray)[mark].setAlpha(1);
    };
    return {.object = sample, .target = 1, .sets = use(dish), .effect = fill};
}

/// With the last screw out, the grille comes off.
Step screwf() {
    return when(allScrewsOut(),
                {block(Blocker::Sequence), freefun(6),
                 after(1500ms, {unblock(Blocker::Sequence), showFrame("/place4", 2)}), interstitial()});
}

UseRule unscrew(int screw) {
    const std::string path = numbered("place4.s", screw);
    return {.object = Screwdriver,
            .target = screwTarget(screw),
            .when = frameIs(path, 1),
            .sets = use(screwTarget(screw)),
            .effect = {playFrom(path, 2), screwf()},
            .fate = Fate::Kept};
}

/// The inlays are alike, and go in in any order. It is the box that counts them.
UseRule setInlay(Object inlay) {
    return {.object = inlay,
            .target = 11,
            .sets = inlaySet(1),
            .effect = {nextFrame(box), hideOnce(inlaySet(inlays), "hitstobj11")}};
}

std::vector<UseRule> useRules() {
    return {
        pourSample(PearlTea, 1),
        pourSample(NeedleTea, 2),
        pourSample(LeafTea, 3),
        unscrew(1),
        unscrew(2),
        unscrew(3),
        unscrew(4),
        {.object = DresserKey, .target = 8, .sets = use(8), .effect = showFrame("place8", 2)},
        {.object = UrnTap, .target = 9, .sets = use(9), .effect = showFrame("place9", 2)},
        {.object = ChartKey, .target = 10, .sets = use(10), .effect = showFrame("place10", 2)},
        setInlay(CabinetInlay),
        setInlay(SillInlay),
        setInlay(ShelfInlay),
        setInlay(TableInlay),
        {.object = LockDisc, .target = 12, .sets = use(18), .effect = showFrame("place12", 2)},
    };
}

/// Each lock takes away the thing that gave its answer.
std::vector<FreeRule> freeRules() {
    return {
        {.operation = 1, .object = Waybill, .when = open(1), .guard = fr(4)},
        {.operation = 2, .object = Scroll, .guard = fr(5)},
        {.operation = 3, .object = TeaCloth, .when = open(3), .guard = fr(6)},
        {.operation = 4, .object = Tray, .when = open(4), .guard = fr(7)},
        {.operation = 5, .object = WeighingSlip, .when = open(5), .guard = fr(8)},
        {.operation = 6, .object = Screwdriver, .when = open(8) && allScrewsOut(), .guard = fr(9)},
        {.operation = 6, .object = MakersCard, .when = open(8) && th(MakersCard), .guard = fr(10)},
    };
}

/// A lid or cover that a tap lifts for good.
Step lidOver(Object object, const Flag& lifted) {
    return {onFrame(1, onClick("zss36", {set(lifted), showFrame(2)})), openOnce(lifted),
            onFrame(2, pickup(object))};
}

Step grille() {
    const auto wire = [](int screw) -> Step {
        return {target(screwTarget(screw)), when(use(screwTarget(screw)), showFrame(numbered("s", screw), 19))};
    };
    return {onFrame(1, forEach(1, screws, wire)), openOnce(allScrewsOut()), onFrame(2, pickup(Waybill))};
}

Step dresserShelves() {
    return {link("zss1", "zoom12"), pickup(Tray), pickup(MakersCard),
            when(open(1), {hide("zss1"), showFrame("cup", 2)})};
}

/// From close by, the last step of its opening is the step back to the whole dresser.
Step dresserAtKeyhole() {
    return {turningKey({.target = 8, .then = "zoom6"}), openOnce(use(8), 5), onFrame(5, dresserShelves())};
}

Step dresser() {
    return container({.target = 8, .opened = use(8), .offers = {dresserShelves(), hide("/zss1")}});
}

/// With its tap fitted and turned, hot water melts the sugar off the key.
Step urn() {
    return {onFrame(1, target(9)), openOnce(use(9)),
            onFrame(2, {onClick("zss36", {set(pv(3)), showFrame(3)}), when(pv(3), showFrame(5))}),
            stepping({.from = 3, .pace = 200ms, .blocker = std::nullopt}), onFrame(5, pickup(ChartKey))};
}

Step strongbox() {
    return {onFrame(1, {when(use(18), showFrame(2)), when(open(8), showFrame(3))}), onFrame(3, pickup(Scroll))};
}

Step tiledCabinet(Step (*offer)(int, std::string)) {
    return {openOnce(open(2)), onFrame(2, {offer(CabinetInlay, {}), offer(NeedleTea, {}), offer(TeaCloth, {})})};
}

/// Each inlay is pressed home on an even frame, and lies in place on the next.
Step inlaidBox() {
    const auto press = [](int inlay) -> Step {
        return {onFrame(2 * inlay, set(inlaySet(inlay))), stepping({.from = 2 * inlay, .to = 2 * inlay + 1})};
    };
    return {forEach(1, inlays, press), onFrame(2 * inlays + 1, link("zss1", "zoom21"))};
}

Step tools() {
    return onFrame(2, {pickup(DresserKey), pickup(Screwdriver), pickup(LeafTea)});
}

Behaviours behaviours() {
    return {
        {"Symbol2copy9_233", lidOver(ToolRoll, pv(1))},
        {"_6ryrt7_60", onFrame(2, pickup(ToolRoll))},
        {"Symbol5copy4_79", lidOver(UrnTap, pv(2))},
        {"Symbol3copy5_64", grille()},
        {"Symbol4copy5_65", {onFrame(2, block()), onFrame(18, unblock())}},
        {"rt7ut_234", dresserAtKeyhole()},
        {"Symbol2copy10_235", dresser()},
        {"sdty_68", onFrame(5, dresserShelves())},
        {"Symbol6copy4_70", onFrame(2, {pickup(PearlTea), pickup(LockDisc)})},
        {"Symbol10copy_90", urn()},
        {"Symbol7copy4_82", container({.target = 10, .opened = use(10), .offers = link("zss1", "zoom11")})},
        {"Symbol8copy2_238", {onFrame(1, target(12)), strongbox()}},
        {"gf7utfiu_129", strongbox()},
        {"Symbol3copy6_243", tiledCabinet(pickup)},
        {"Symbol3copy4_94", tiledCabinet(pictureOf)},
        {"Symbol25copy_101", onFrame(2, pickup(Caddy))},
        {"Symbol17copy_102", inlaidBox()},
        {"vbnfzdtsrZFGn_56", onFrame(2, complete())},

        {"fdtgsfg_209", {lookSwitch(ToolRoll, "zssk1"), tools()}},
        {"drfyfruj_179", tools()},
        {"aed_212", lookSwitch(MakersCard)},
        {"aedcopy_215", lookSwitch(Scroll)},
        {"aedcopy2_218", lookSwitch(TeaCloth)},
        {"fguhgtl_220", onFrame(1, target(1))},
        {"Symbol35_227", caddyCompartment()},
        {"aedcopy2_165", lookSwitch(WeighingSlip)},

        {"soll1", dialLock({.goal = {4, 8, 6, 5}}, {.gate = use(10) && th(Waybill),
                                                    .solved = {set(open(1)), freefun(1), goToView("zoom6")}})},
        // The two bottom corners look alike.
        {"soll2", tileSwap({.tiles = 9, .goal = {7, 1, 4, 8, 2, 5, 0, 3, 0}},
                           {.start = std::nullopt,
                            .gate = lookShows(Scroll, 2),
                            .solved = {set(open(2)), freefun(2), showFrame("/puz", 2)}})},
        {"soll3", dialLock({.goal = {1, 3, 2, 4}}, {.gate = lookShows(TeaCloth, 2),
                                                    .solved = {set(open(3)), freefun(3), goToView("zoom20")}})},
        {"soll4",
         dialLock({.goal = {1, 4, 3, 2}}, {.gate = use(1) && use(2) && use(3),
                                           .solved = {set(open(4)), freefun(4), showFrame("/panel6.objj", 2)}})},
        // The last stop hides the options, so stepping back must not undo it.
        {"soll5", needleStops({6, 4, 3, 5}, {.gate = lookShows(WeighingSlip, 2),
                                             .atOnce = hideOptions(),
                                             .solved = {set(open(5)), freefun(5), goToView("bg1")}})},
        {"soll6", studOrder(4, {.gate = isSelected(Screwdriver),
                                .solved = {set(open(8)), freefun(6), showFrame("/place12", 3)}})},
    };
}

} // namespace
} // namespace room03

engine::RoomDefinition level3() {
    using namespace room03;
    return {.number = 3,
            .objects = ChartKey,
            .views = views(),
            .panels = panels(),
            .useRules = useRules(),
            .freeRules = freeRules(),
            .behaviours = behaviours(),
            .finished = open(5),
            .completion = {.beforeScore = 300ms, .afterScore = 0ms},
            .onStart = when(open(5), showFrame("fdoor", 2))};
}

} // namespace tallowby::rooms
