// Room 2, the signal box.
#include "engine/engine.hpp"
#include "rooms/room02/classes.hpp"
#include "rooms/room02/compartment.hpp"
#include "rooms/room02/objects.hpp"
#include "rooms/room02/puzzles.hpp"
#include "rooms/room03/caddy.hpp"

namespace tallowby::rooms {

namespace room02 {
namespace {

using namespace engine;
using display::numbered;

/// The targets, by the numbers in their instances' names.
enum Target {
    // Entries without a value count on from the one before, so inserting one renumbers those after
    // it: TabletSlot at 15 puts Clamp at 20. FirstCorner stands for 3 to 6.
    DeskLock = 1,
    LockerSocket,
    FirstCorner, ///< Of the track diagram's shutter, one for each plate.
    PaneFrost = 8,
    FuseSockets,
    TabletSlot = 15,
    Winch,
    CrateLid,
    CaseWire,
    CasePlate,
    Clamp
};

/// These views are the same scene from nearer or farther, so each keeps all of it up to date.
View ofBox(std::string label, std::string back, Step script = {}) {
    // The view's own script comes last in the list, after the shared pictures.
    return {.label = std::move(label),
            .back = std::move(back),
            .script = {pictureOf(DeskKey), pictureOf(FuseCrate),
                       forEach(12, 15, [](int n) { return pictureOfPiece(CornerPlates, n); }), std::move(script)}};
}

// The plates fitted to the four corners of the last locker are c1 to c4.

Step forEachCorner(const std::function<Step(int corner, std::string plate)>& step) {
    // Corner 3 hands the step the number 3 and the name "c3".
    return forEach(1, 4, [&](int corner) { return step(corner, numbered("c", corner)); });
}

// Works by hiding: a plate whose flag is unset is hidden, and a fitted one is left in view.
Step showFittedPlates() {
    return forEachCorner(
        [](int corner, std::string plate) { return hideOnce(!plateFitted(corner), std::move(plate)); });
}

// Needed in two places: when the last plate goes in, and when the view is set up with the shutter
// already released.
Step uncoverGrid() {
    return {forEachCorner([](int, std::string plate) { return hide(std::move(plate)); }), showFrame("puz", 2)};
}

Step lastLockerDoor() {
    const Step sockets = forEachCorner([](int corner, const std::string&) -> Step {
        // Corner 3 gives socket 3 + 3 - 1 = 5, and so the hot spot hitstobj5.
        const int socket = FirstCorner + corner - 1;
        return {target(socket), hideOnce(plateFitted(corner), numbered("hitstobj", socket))};
    });
    // With the shutter released all four plates count as fitted, so showFittedPlates leaves them
    // in view, and it takes uncoverGrid to remove them.
    return {showFittedPlates(), sockets, when(shutterReleased, uncoverGrid())};
}

// Close-ups written in plain braces do not show the shared scene, so they go without ofBox's
// pictures. The ways to zoom6, zoom10 and zoom13 are tied to their lockers' flags by linkUntil,
// since a lock is of no more use once its locker is open.
std::vector<View> views() {
    return {
        {.label = "bg1",
         .script = ofBox("bg1", "").script,
         .hits = {"zoom1", "zoom2", "zoom5", "zoom12", "zoom15", "zoom24", "zoom27", "zoom29"}},
        ofBox("zoom1", "bg1", pickup(DeskKey)), // the stove
        ofBox("zoom2", "bg1"),                  // the desk
        {"zoom3", "zoom2", set(registerRead)},  // the train register
        ofBox("zoom5", "bg1",                   // the lockers
              {pickup(FuseCrate), pickup(DeskKey), link("zss1", "zoom7"),
               linkUntil("zss2", "zoom10", sidingsLockerOpen), linkUntil("zss3", "zoom13", diagramLockerOpen)}),
        {"zoom6", "zoom7"},
        ofBox("zoom7", "zoom5", {linkUntil("zss1", "zoom6", trainsLockerOpen), link("zss3", "zoom8")}),
        ofBox("zoom8", "zoom7"),
        {"zoom10", "zoom5"},
        ofBox("zoom12", "bg1", forEach(12, 15, [](int n) { return piece(CornerPlates, n); })), // the levers
        {"zoom13", "zoom5", lastLockerDoor()},
        ofBox("zoom15", "bg1"),                         // the frosted window
        {"zoom17", "zoom15", set(gantrySeen)},          // the gantry outside
        ofBox("zoom24", "bg1", link("zss1", "zoom26")), // the block shelf
        ofBox("zoom26", "zoom24"),                      // the signal repeater
        ofBox("zoom27", "bg1"),                         // the tablet machine
        ofBox("zoom29", "bg1"),                         // the door
    };
}

// A container is used up when what it held has been taken, which for the fuse crate means all four
// pieces. The two papers have no such condition here, as the free rules take them away.
std::vector<Panel> panels() {
    return {
        {.object = FuseCrate,
         .usedUp = Condition(fuseTaken(13)) && fuseTaken(14) && fuseTaken(15) && fuseTaken(16)},
        {.object = ShuntingOrder},
        {.object = TrackPlan},
        {.object = Mitten, .usedUp = th(IceScraper)},
        {.object = DispatchCase, .usedUp = th(Crank)},
    };
}

// Piece numbers are not object numbers, and the two stacks' ranges overlap: piece 13 is a plate
// under plateTaken and a fuse under fuseTaken. Each stack therefore needs its own family of flags.
std::vector<Stack> stacks() {
    return {
        {.object = CornerPlates, .pieces = 4, .piecePrefix = "think", .pieceTaken = plateTaken},
        {.object = Fuses, .pieces = 4, .pieceTaken = fuseTaken, .complete = {"ggvarr"}},
    };
}

// The rule does not tell the plates apart, so any plate fits any corner. The release hangs on the
// count reaching 0 and not on a certain corner, so the order of fitting is free; it relies on the
// spent plate being off the count by the time the effect runs.
UseRule fitPlate(int corner) {
    const int socket = FirstCorner + corner - 1;
    return {.object = CornerPlates,
            .target = socket,
            .sets = plateFitted(corner),
            .effect = {hide(numbered("hitstobj", socket)), show(numbered("c", corner)),
                       when(countIs(CornerPlates, 0), {set(shutterReleased), uncoverGrid()})},
            .fate = Fate::Spent};
}

// A flag keeps the state for when a prop is wired again, while the effect changes what is on
// screen now: desk() reads deskUnlocked later, and showFrame opens the desk at once. The fuse rule
// sets no flag, because the frame that nextFrame reaches sets it in repeater().
std::vector<UseRule> useRules() {
    return {
        {.object = DeskKey, .target = DeskLock, .sets = deskUnlocked, .effect = showFrame("place1", 2)},
        {.object = CarriageKey,
         .target = LockerSocket,
         .sets = socketLockerUnlocked,
         .effect = {hide("place2.hitstobj2"), showFrame("place2.cu2", 2)}},
        fitPlate(1),
        fitPlate(2),
        fitPlate(3),
        fitPlate(4),
        {.object = IceScraper, .target = PaneFrost, .sets = paneScraped, .effect = showFrame("place8", 2)},
        {.object = Fuses, .target = FuseSockets, .effect = nextFrame("place9"), .fate = Fate::Spent},
        {.object = Tablet, .target = TabletSlot, .sets = tabletIn, .effect = showFrame("place15", 2)},
        {.object = Crank, .target = Winch, .sets = crankFitted, .effect = {hideBack(), showFrame("place16", 2)}},
        {.object = Crowbar,
         .target = CrateLid,
         .sets = crateOpened,
         .effect = {showFrame("panel1.objj", 2), hide("panel1.hitstobj17")}},
        {.object = Cutters,
         .target = CaseWire,
         .sets = caseWireCut,
         .effect = {showFrame("panel5.objj", 2), hide("panel5.hitstobj18")}},
        {.object = Screwdriver,
         .target = CasePlate,
         .sets = casePlateUnscrewed,
         .effect = showFrame("panel5.objj", 4)},
        {.object = KeyToken, .target = Clamp, .sets = clampUnlocked, .effect = playFrom("panel5.objj", 7)},
    };
}

/// Each of these locks takes away the paper that belongs to it.
std::vector<FreeRule> freeRules() {
    // The operation numbers are those that the locks pass to freefun. Operation 1 also tests
    // sidingsLockerOpen, so the wagons' lock has to set that flag before it calls freefun(1).
    return {
        {.operation = 1, .object = ShuntingOrder, .when = sidingsLockerOpen, .guard = shuntingOrderFreed},
        {.operation = 2, .object = TrackPlan, .guard = trackPlanFreed},
    };
}

/// Unlocked on frame 2; with its lid up, on frame 3.
Step desk() {
    // The register's link is wired on frame 3 alone, so zoom3 can't be reached until the lid is
    // up.
    return {onFrame(1, target(DeskLock)), openOnce(deskUnlocked),
            movesOn({.hotSpot = "zs1", .sets = deskLidUp, .from = 2, .to = 3}), onFrame(3, link("zss1", "zoom3"))};
}

Step lockers() {
    // Each door is put in place from its own flag. The plates and the shutter belong to the shut
    // diagram door, so they are dealt with before that door may be sent to frame 2. An unlocked
    // socket locker goes straight to frame 5, past the stepped opening that frame 2 starts when
    // the key is used.
    return onFrame(1, {when(trainsLockerOpen, showFrame("cu1", 2)), when(sidingsLockerOpen, showFrame("cu3", 2)),
                       within("cu4", {showFittedPlates(), hideOnce(shutterReleased, "shutter")}),
                       when(diagramLockerOpen, showFrame("cu4", 2)), target(LockerSocket),
                       when(socketLockerUnlocked, {hide("hitstobj2"), showFrame("cu2", 5)})});
}

Step frostedWindow() {
    // A clear pane sets gantrySeen itself, as zoom17 does, so the switches' gate holds even if the
    // player never goes closer.
    return container({.target = PaneFrost,
                      .opened = paneScraped,
                      .offers = {link("zss1", "zoom17"), set(gantrySeen)},
                      .steps = {.to = 3, .blocker = std::nullopt}});
}

/// One frame for each fuse fitted, which the fuse's flag remembers. The switches are on frame 5.
Step repeater() {
    // A fuse used on frame n leads to frame n + 1, which sets fuseIn(n). Wired again on frame 1
    // with fuses 1 and 2 in, the prop runs on to 2 and 3 and stops there, as fuseIn(3) is unset.
    // On frame 4 the test of signalsSet comes second so that frame 6 wins over frame 5.
    return {onFrame(1, {target(FuseSockets), when(fuseIn(1), showFrame(2))}),
            onFrame(2, {set(fuseIn(1)), target(FuseSockets), when(fuseIn(2), showFrame(3))}),
            onFrame(3, {set(fuseIn(2)), target(FuseSockets), when(fuseIn(3), showFrame(4))}),
            onFrame(4, {set(fuseIn(3)), target(FuseSockets), when(fuseIn(4), showFrame(5)),
                        when(signalsSet, showFrame(6))}),
            onFrame(5, set(fuseIn(4))),
            onFrame(6, {set(signalsSet), pickup(Tablet), pickup(Cutters)})};
}

/// With the crank fitted, eight turns wind it open.
Step door() {
    // A fresh crank leads from frame 2 to 3, and from there each press on zss1 moves one frame on:
    // 11 - 3 = 8 turns. When the prop is wired again with the crank fitted, openOnce shows frame
    // 11 without the winding.
    return {onFrame(1, target(Winch)), openOnce(crankFitted, 11), stepping({.to = 3, .blocker = std::nullopt}),
            onFrame(3, onClick("zss1", nextFrame())), onFrame(11, complete())};
}

// Serves the crate in its panel and in the bar alike, so both offer the same pieces.
Step offerFuses() {
    return forEach(13, 16, [](int n) { return piece(Fuses, n); });
}

/// Under the sealed lid is a screwed plate, under that an oilcloth, and under that the crank in a locked clamp.
Step dispatchCase() {
    // The use rules fill the gaps between the taps: the cutters show frame 2, a tap 3, the
    // screwdriver 4, two more taps 5 and 6, and the token plays on from 7. The tap on frame 10
    // then leads to 12, where the crank is. Changing a frame here means changing its rule too.
    const auto stage = [](int frame, Step script) { return lookFrame(DispatchCase, frame, std::move(script)); };
    const auto tapFor = [](int frame) { return onClick("zss4", showFrame(frame)); };
    return {stage(2, tapFor(3)),     stage(3, target(CasePlate)), stage(4, tapFor(5)),     stage(5, tapFor(6)),
            stage(6, target(Clamp)), onFrame(10, tapFor(12)),     stage(12, pickup(Crank))};
}

Behaviours behaviours() {
    // The trains' locker uses room 3's compartment, which works by object numbers: 6 and 7 are the
    // desk key and the carriage key here. In the same way the stepped compartment's 2 and 11 are
    // the shunting order and the screwdriver. The wagons' lock sets its flag and frees its paper
    // in atOnce, where the other three locks leave their flags to solved.
    return {
        {deskLid, desk()},
        {lockerBank, lockers()},
        {trainsLocker, room03::caddyCompartment()},
        {socketLocker, steppedCompartment()},
        {sidingsLocker, onFrame(2, {pickup(TrackPlan), pickup(DispatchCase)})},
        {diagramLocker, onFrame(2, {pickup(Mitten), pickup(Crowbar)})},
        {icedPane, frostedWindow()},
        {signalRepeater, repeater()},
        {tabletMachine, container({.target = TabletSlot, .opened = tabletIn, .offers = pickup(KeyToken)})},
        {exitDoor, door()},

        {cratePanel, onFrame(1, target(CrateLid))},
        {crateInPanel, {stepping({.blocker = std::nullopt}), lookFrame(FuseCrate, 5, offerFuses())}},
        {crateInBar, onFrame(5, offerFuses())},
        {shuntingOrderInPanel, lookSwitch(ShuntingOrder)},
        {trackPlanInPanel, lookSwitch(TrackPlan)},
        {mittenPanel, onFrame(1, pickup(IceScraper))},
        {casePanel, onFrame(1, target(CaseWire))},
        {dispatchCaseInPanel, dispatchCase()},

        {trainDials,
         dialLock({.goal = {3, 5, 6, 1, 3, 6, 5, 6}}, {.gate = registerRead,
                                                       .atOnce = interstitial(),
                                                       .solved = {set(trainsLockerOpen), goToView("zoom7")}})},
        {trackDiagram, junctionGrid({.gate = lookShows(TrackPlan, 2),
                                     .atOnce = interstitial(),
                                     .solved = {set(diagramLockerOpen), freefun(2), goToView("zoom5")}})},
        {wagonSidings, sliders({.gate = lookShows(ShuntingOrder, 2),
                                .atOnce = {set(sidingsLockerOpen), freefun(1), interstitial()},
                                .solved = goToView("zoom5")})},
        {repeaterSwitches,
         switches(
             {.gate = gantrySeen, .atOnce = interstitial(), .solved = {set(signalsSet), showFrame("/place9", 6)}})},
    };
}

} // namespace
} // namespace room02

engine::RoomDefinition level2() {
    using namespace room02;
    // Fuses is the last of the object numbers, 16, so an object added after it would have to take
    // its place here.
    return {.number = 2,
            .variant = {.completion = afterAPause},
            .objects = Fuses,
            .views = views(),
            .panels = panels(),
            .useRules = useRules(),
            .freeRules = freeRules(),
            .stacks = stacks(),
            .behaviours = behaviours()};
}

} // namespace tallowby::rooms
