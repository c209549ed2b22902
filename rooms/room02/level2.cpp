// Room 2, the signal box.
#include "engine/engine.hpp"
#include "rooms/room02/compartment.hpp"
#include "rooms/room02/objects.hpp"
#include "rooms/room02/puzzles.hpp"
#include "rooms/room03/caddy.hpp"

namespace tallowby::rooms {

namespace room02 {
namespace {

using namespace engine;
using display::numbered;

/// These views are the same scene from nearer or farther, so each keeps all of it up to date.
View ofBox(std::string label, std::string back, Step script = {}) {
    return {.label = std::move(label),
            .back = std::move(back),
            .script = {pictureOf(DeskKey), pictureOf(FuseCrate),
                       forEach(12, 15, [](int n) { return pictureOfPiece(CornerPlates, n); }), std::move(script)}};
}

// The four corners of the last locker are targets 3 to 6, and the plates fitted to them are c1 to c4.

Step forEachCorner(const std::function<Step(int target, std::string plate)>& step) {
    return forEach(3, 6, [&](int target) { return step(target, numbered("c", target - 2)); });
}

Step showFittedPlates() {
    return forEachCorner([](int target, std::string plate) { return hideOnce(!use(target), std::move(plate)); });
}

Step uncoverGrid() {
    return {forEachCorner([](int, std::string plate) { return hide(std::move(plate)); }), showFrame("puz", 2)};
}

Step lastLockerDoor() {
    const Step sockets = forEach(3, 6, [](int n) -> Step {
        return {target(n), hideOnce(use(n), numbered("hitstobj", n))};
    });
    return {showFittedPlates(), sockets, when(use(7), uncoverGrid())};
}

std::vector<View> views() {
    return {
        {.label = "bg1",
         .script = ofBox("bg1", "").script,
         .hits = {"zoom1", "zoom2", "zoom5", "zoom12", "zoom15", "zoom24", "zoom27", "zoom29"}},
        ofBox("zoom1", "bg1", pickup(DeskKey)), // the stove
        ofBox("zoom2", "bg1"),                  // the desk
        {"zoom3", "zoom2", set(cl(1))},         // the train register
        ofBox("zoom5", "bg1",                   // the lockers
              {pickup(FuseCrate), pickup(DeskKey), link("zss1", "zoom7"), linkUntil("zss2", "zoom10", open(4)),
               linkUntil("zss3", "zoom13", open(3))}),
        {"zoom6", "zoom7"},
        ofBox("zoom7", "zoom5", {linkUntil("zss1", "zoom6", open(2)), link("zss3", "zoom8")}),
        ofBox("zoom8", "zoom7"),
        {"zoom10", "zoom5"},
        ofBox("zoom12", "bg1", forEach(12, 15, [](int n) { return piece(CornerPlates, n); })), // the levers
        {"zoom13", "zoom5", lastLockerDoor()},
        ofBox("zoom15", "bg1"),                         // the frosted window
        {"zoom17", "zoom15", set(cl(4))},               // the gantry outside
        ofBox("zoom24", "bg1", link("zss1", "zoom26")), // the block shelf
        ofBox("zoom26", "zoom24"),                      // the signal repeater
        ofBox("zoom27", "bg1"),                         // the tablet machine
        ofBox("zoom29", "bg1"),                         // the door
    };
}

std::vector<Panel> panels() {
    return {
        {.object = FuseCrate,
         .usedUp = Condition(fuseTaken(13)) && fuseTaken(14) && fuseTaken(15) && fuseTaken(16),
         .guard = fr(1)},
        {.object = ShuntingOrder},
        {.object = TrackPlan},
        {.object = Mitten, .usedUp = th(IceScraper), .guard = fr(2)},
        {.object = DispatchCase, .usedUp = th(Crank), .guard = fr(3)},
    };
}

std::vector<Stack> stacks() {
    return {
        {.object = CornerPlates, .pieces = 4, .piecePrefix = "think", .pieceTaken = plateTaken},
        {.object = Fuses, .pieces = 4, .pieceTaken = fuseTaken, .complete = {"ggvarr"}},
    };
}

UseRule fitPlate(int target) {
    return {.object = CornerPlates,
            .target = target,
            .sets = use(target),
            .effect = {hide(numbered("hitstobj", target)), show(numbered("c", target - 2)),
                       when(countIs(CornerPlates, 0), {set(use(7)), uncoverGrid()})},
            .fate = Fate::Spent};
}

std::vector<UseRule> useRules() {
    return {
        {.object = DeskKey, .target = 1, .sets = use(1), .effect = showFrame("place1", 2)},
        {.object = CarriageKey,
         .target = 2,
         .sets = use(2),
         .effect = {hide("place2.hitstobj2"), showFrame("place2.cu2", 2)}},
        fitPlate(3),
        fitPlate(4),
        fitPlate(5),
        fitPlate(6),
        {.object = IceScraper, .target = 8, .sets = use(8), .effect = showFrame("place8", 2)},
        {.object = Fuses, .target = 9, .effect = nextFrame("place9"), .fate = Fate::Spent},
        {.object = Tablet, .target = 15, .sets = use(15), .effect = showFrame("place15", 2)},
        {.object = Crank, .target = 16, .sets = use(16), .effect = {hideBack(), showFrame("place16", 2)}},
        {.object = Crowbar,
         .target = 17,
         .sets = use(17),
         .effect = {showFrame("panel1.objj", 2), hide("panel1.hitstobj17")}},
        {.object = Cutters,
         .target = 18,
         .sets = use(18),
         .effect = {showFrame("panel5.objj", 2), hide("panel5.hitstobj18")}},
        {.object = Screwdriver, .target = 19, .sets = use(19), .effect = showFrame("panel5.objj", 4)},
        {.object = KeyToken, .target = 20, .sets = use(20), .effect = playFrom("panel5.objj", 7)},
    };
}

/// Each of these locks takes away the paper that belongs to it.
std::vector<FreeRule> freeRules() {
    return {
        {.operation = 1, .object = ShuntingOrder, .when = open(4), .guard = fr(4)},
        {.operation = 2, .object = TrackPlan, .guard = fr(5)},
    };
}

/// Unlocked on frame 2; with its lid up, on frame 3.
Step desk() {
    return {onFrame(1, target(1)), openOnce(use(1)),
            onFrame(2, {onClick("zs1", {set(open(1)), showFrame(3)}), when(open(1), showFrame(3))}),
            onFrame(3, link("zss1", "zoom3"))};
}

Step lockers() {
    return onFrame(1, {when(open(2), showFrame("cu1", 2)), when(open(4), showFrame("cu3", 2)),
                       within("cu4", {showFittedPlates(), hideOnce(use(7), "shutter")}),
                       when(open(3), showFrame("cu4", 2)), target(2),
                       when(use(2), {hide("hitstobj2"), showFrame("cu2", 5)})});
}

Step frostedWindow() {
    return container({.target = 8,
                      .opened = use(8),
                      .offers = {link("zss1", "zoom17"), set(cl(4))},
                      .steps = {.to = 3, .blocker = std::nullopt}});
}

/// One frame for each fuse fitted, which use9 to use12 remember. The switches are on frame 5.
Step repeater() {
    return {onFrame(1, {target(9), when(use(9), showFrame(2))}),
            onFrame(2, {set(use(9)), target(9), when(use(10), showFrame(3))}),
            onFrame(3, {set(use(10)), target(9), when(use(11), showFrame(4))}),
            onFrame(4, {set(use(11)), target(9), when(use(12), showFrame(5)), when(use(13), showFrame(6))}),
            onFrame(5, set(use(12))),
            onFrame(6, {set(use(13)), pickup(Tablet), pickup(Cutters)})};
}

/// With the crank fitted, eight turns wind it open.
Step door() {
    return {onFrame(1, target(16)), openOnce(use(16), 11), stepping({.to = 3, .blocker = std::nullopt}),
            onFrame(3, onClick("zss1", nextFrame())), onFrame(11, complete())};
}

Step offerFuses() {
    return forEach(13, 16, [](int n) { return piece(Fuses, n); });
}

/// Under the sealed lid is a screwed plate, under that an oilcloth, and under that the crank in a locked clamp.
Step dispatchCase() {
    const auto stage = [](int frame, Step script) { return lookFrame(DispatchCase, frame, std::move(script)); };
    const auto tapFor = [](int frame) { return onClick("zss4", showFrame(frame)); };
    return {stage(2, tapFor(3)),  stage(3, target(19)),    stage(4, tapFor(5)),     stage(5, tapFor(6)),
            stage(6, target(20)), onFrame(10, tapFor(12)), stage(12, pickup(Crank))};
}

Behaviours behaviours() {
    return {
        {"Symbol3_324", desk()},
        {"dfgf_268", lockers()},
        {"Symbol35_227", room03::caddyCompartment()},
        {"dgcf_306", steppedCompartment()},
        {"Symbol5_291", onFrame(2, {pickup(TrackPlan), pickup(DispatchCase)})},
        {"df_269", onFrame(2, {pickup(Mitten), pickup(Crowbar)})},
        {"Symbol7copy3_311", frostedWindow()},
        {"vbbvb_329", repeater()},
        {"Symbol9copy_340", container({.target = 15, .opened = use(15), .offers = pickup(KeyToken)})},
        {"Symbol10_344", door()},

        {"dytfiu_411", onFrame(1, target(17))},
        {"_3eq2wt_338", {stepping({.blocker = std::nullopt}), lookFrame(FuseCrate, 5, offerFuses())}},
        {"rytrfu_378", onFrame(5, offerFuses())},
        {"se6ry_416", lookSwitch(ShuntingOrder)},
        {"xsacfds_419", lookSwitch(TrackPlan)},
        {"dfytj_421", onFrame(1, pickup(IceScraper))},
        {"fguhgtl_422", onFrame(1, target(18))},
        {"vcbvbbbncopy_423", dispatchCase()},

        {"sol1", dialLock({.goal = {3, 5, 6, 1, 3, 6, 5, 6}},
                          {.gate = cl(1), .atOnce = interstitial(), .solved = {set(open(2)), goToView("zoom7")}})},
        {"sol2", windowGrid({.gate = lookShows(TrackPlan, 2),
                             .atOnce = interstitial(),
                             .solved = {set(open(3)), freefun(2), goToView("zoom5")}})},
        {"sol3", sliders({.gate = lookShows(ShuntingOrder, 2),
                          .atOnce = {set(open(4)), freefun(1), interstitial()},
                          .solved = goToView("zoom5")})},
        {"sol4",
         switches({.gate = cl(4), .atOnce = interstitial(), .solved = {set(use(13)), showFrame("/place9", 6)}})},
    };
}

} // namespace
} // namespace room02

engine::RoomDefinition level2() {
    using namespace room02;
    return {.number = 2,
            .objects = Fuses,
            .views = views(),
            .panels = panels(),
            .useRules = useRules(),
            .freeRules = freeRules(),
            .stacks = stacks(),
            .behaviours = behaviours(),
            .completion = {.beforeScore = 300ms, .afterScore = 0ms}};
}

} // namespace tallowby::rooms
