// Room 3, the tea merchant's tasting room.
#include "engine/engine.hpp"
#include "rooms/room03/caddy.hpp"
#include "rooms/room03/classes.hpp"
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

/// The targets, by the numbers in their instances' names.
enum Target {
    // FirstScrew stands for 4 to 7, one for each of the four screws, so no other target may take
    // 5, 6 or 7.
    TrayDishes = 1,
    FirstScrew = 4,
    DresserLock = 8,
    UrnSocket = 9,
    ChartCaseLock = 10,
    MedallionSocket = 11,
    StrongboxLock = 12
};

// Screw 3 gives 4 + 3 - 1 = 6.
int screwTarget(int screw) {
    return FirstScrew + screw - 1;
}

// The screws are written out one by one, so a change to their number has to be made here as well.
Condition allScrewsOut() {
    return screwOut(1) && screwOut(2) && screwOut(3) && screwOut(4);
}

/// Most views are the same scene from nearer or farther, so each keeps all of it up to date.
View ofRoom(std::string label, Step script = {}, std::string back = "bg1") {
    // Inlay n lies in place on frame 2n + 1, so the four give 3, 5, 7 and 9. The steps go in
    // rising order and the last flag set decides: with inlays 1 and 2 in, frame 3 is followed by
    // 5. The even frames, where an inlay is pressed home, are left out.
    const Step inlaysInPlace =
        forEach(1, inlays, [](int inlay) { return when(inlaySet(inlay), showFrame(box, 2 * inlay + 1)); });
    return {.label = std::move(label),
            .back = std::move(back),
            .script = {pictureOf(SillInlay), pictureOf(ShelfInlay), pictureOf(TableInlay), inlaysInPlace,
                       when(lacquerCabinetOpen, showFrame("cup.cu1", 2)),
                       when(chestLidLifted, showFrame("?cha", 2)), when(dresserUnlocked, showFrame("?kl", 5)),
                       std::move(script)}};
}

// The three views in plain braces are close-ups of locks and go without the shared scene. The
// keyhole's view leads back to the dresser and not to bg1, and the dresser loses its way to the
// keyhole once it is unlocked. In zoom20 the hot spot goes with the fourth inlay, when the
// medallion has no room for more.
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
        // The dresser.
        ofRoom("zoom6", {link("zss1", "zoom5"), link("zss2", "zoom1"), hideOnce(dresserUnlocked, "zss1")}),
        ofRoom("zoom9"),                      // the urn
        ofRoom("zoom10"),                     // the chart case
        ofRoom("zoom13"),                     // the tiled cabinet
        ofRoom("zoom15"),                     // the blending chest
        ofRoom("zoom17", pickup(SillInlay)),  // the window sill
        ofRoom("zoom18", pickup(ShelfInlay)), // the canisters
        ofRoom("zoom19", pickup(TableInlay)), // the tasting table
        // The lacquer cabinet.
        ofRoom("zoom20", {target(MedallionSocket), hideOnce(inlaySet(inlays), "hitstobj11")}),
        ofRoom("zoom29"), // the scale on the door
        {"zoom11", "zoom10"},
        {"zoom12", "zoom6"},
        {"zoom21", "zoom20"},
    };
}

// The tool roll and the caddy are used up when their contents are taken; the roll's three objects
// must stay the same as those in tools(). The other six have no such condition, as each has a free
// rule that takes it away.
std::vector<Panel> panels() {
    return {
        {.object = ToolRoll, .usedUp = th(DresserKey) && th(Screwdriver) && th(LeafTea)},
        {.object = MakersCard},
        {.object = Scroll},
        {.object = TeaCloth},
        {.object = Tray},
        {.object = Caddy, .usedUp = th(WeighingSlip)},
        {.object = WeighingSlip},
        {.object = Waybill},
    };
}

/// The sample fills its dish, in the panel and in the bar.
UseRule pourSample(Object sample, int dish, Flag poured) {
    // The name is built now and kept by value, as the effect runs after this function has
    // returned. The dish is marked in both copies of the tray so that the panel and the bar agree.
    const auto fill = [mark = numbered("c", dish)](const Scene& scene) {
        scene["panel5.objj"][mark].setAlpha(1);
        scene.room.bar().look(Tray)[mark].setAlpha(1);
    };
    // All three samples share one target, so it is the object and not the spot that decides which
    // dish is filled.
    return {.object = sample, .target = TrayDishes, .sets = std::move(poured), .effect = fill};
}

/// With the last screw out, the grille comes off.
Step screwf() {
    // Runs after each screw but acts only on the last. The blocker keeps the player out for the
    // 1500 ms before the grille is shown off, and the same delayed step lifts it. The strongbox
    // calls freefun(6) too: the screwdriver is freed when both jobs are done, so whichever comes
    // second frees it.
    return when(allScrewsOut(),
                {block(Blocker::Sequence), freefun(6),
                 after(1500ms, {unblock(Blocker::Sequence), showFrame("/place4", 2)}), interstitial()});
}

// Only a screw on frame 1 takes the tool, so one that is already turning or out can't be used
// twice. The flag must be set before the effect runs, since screwf() counts this screw as well.
// The screwdriver is kept because the other screws and the strongbox need it.
UseRule unscrew(int screw) {
    const std::string path = numbered("place4.s", screw);
    return {.object = Screwdriver,
            .target = screwTarget(screw),
            .when = frameIs(path, 1),
            .sets = screwOut(screw),
            .effect = {playFrom(path, 2), screwf()},
            .fate = Fate::Kept};
}

/// The inlays are alike, and go in in any order. It is the box that counts them.
UseRule setInlay(Object inlay) {
    // Every inlay sets the first flag, which changes nothing after the first; the flags of the
    // others come from the box's frames. The second inlay, for example, moves the box from 3 to 4,
    // where inlaidBox() sets inlaySet(2) and steps on to 5. Hiding the hot spot comes after
    // nextFrame because the fourth flag is set on frame 8.
    return {.object = inlay,
            .target = MedallionSocket,
            .sets = inlaySet(1),
            .effect = {nextFrame(box), hideOnce(inlaySet(inlays), "hitstobj11")}};
}

std::vector<UseRule> useRules() {
    return {
        pourSample(PearlTea, 1, pearlsPoured),
        pourSample(NeedleTea, 2, needlesPoured),
        pourSample(LeafTea, 3, leavesPoured),
        unscrew(1),
        unscrew(2),
        unscrew(3),
        unscrew(4),
        {.object = DresserKey, .target = DresserLock, .sets = dresserUnlocked, .effect = showFrame("place8", 2)},
        {.object = UrnTap, .target = UrnSocket, .sets = urnTapFitted, .effect = showFrame("place9", 2)},
        {.object = ChartKey, .target = ChartCaseLock, .sets = chartCaseUnlocked, .effect = showFrame("place10", 2)},
        setInlay(CabinetInlay),
        setInlay(SillInlay),
        setInlay(ShelfInlay),
        setInlay(TableInlay),
        {.object = LockDisc, .target = StrongboxLock, .sets = discOnStrongbox, .effect = showFrame("place12", 2)},
    };
}

/// Each lock takes away the thing that gave its answer.
std::vector<FreeRule> freeRules() {
    // The conditions read flags that the locks set, so each lock sets its flag before it calls
    // freefun. Operation 6 has two rules with conditions of their own: the card depends on the
    // strongbox alone, while the screwdriver waits for the screws as well.
    return {
        {.operation = 1, .object = Waybill, .when = innerCupboardOpen, .guard = waybillFreed},
        {.operation = 2, .object = Scroll, .guard = scrollFreed},
        {.operation = 3, .object = TeaCloth, .when = lacquerCabinetOpen, .guard = teaClothFreed},
        {.operation = 4, .object = Tray, .when = caddyOpen, .guard = trayFreed},
        {.operation = 5, .object = WeighingSlip, .when = scaleSet, .guard = weighingSlipFreed},
        {.operation = 6, .object = Screwdriver, .when = strongboxOpen && allScrewsOut(), .guard = screwdriverFreed},
        {.operation = 6, .object = MakersCard, .when = strongboxOpen && th(MakersCard), .guard = makersCardFreed},
    };
}

/// A lid or cover that a tap lifts for good.
Step lidOver(Object object, const Flag& lifted) {
    return {movesOn({.hotSpot = "zss36", .sets = lifted}), onFrame(2, pickup(object))};
}

Step unscrewedGrille() {
    // A screw that is out goes straight to frame 19, past the turning on frames 2 to 18, which
    // would put the blocker up again.
    const auto wire = [](int screw) -> Step {
        return {target(screwTarget(screw)), when(screwOut(screw), showFrame(numbered("s", screw), 19))};
    };
    return {onFrame(1, forEach(1, screws, wire)), openOnce(allScrewsOut()), onFrame(2, pickup(Waybill))};
}

Step dresserShelves() {
    // Once the inner cupboard is open, the link to its lock is hidden and the cupboard is shown on
    // frame 2, where its objects are offered.
    return {link("zss1", "zoom12"), pickup(Tray), pickup(MakersCard),
            when(innerCupboardOpen, {hide("zss1"), showFrame("cup", 2)})};
}

/// From close by, the last step of its opening is the step back to the whole dresser.
Step dresserAtKeyhole() {
    return {turningKey({.target = DresserLock, .then = "zoom6"}), openOnce(dresserUnlocked, 5),
            onFrame(5, dresserShelves())};
}

Step dresser() {
    // The slash tells the view's own zss1, which leads to the keyhole, from the zss1 among the
    // shelves that leads to the inner cupboard's lock.
    return container(
        {.target = DresserLock, .opened = dresserUnlocked, .offers = {dresserShelves(), hide("/zss1")}});
}

/// With its tap fitted and turned, hot water melts the sugar off the key.
Step urn() {
    // Turning the tap leads from frame 2 to 3, and the steps from there take 200 ms each until the
    // key is offered on frame 5, where the urn rests.
    return {onFrame(1, target(UrnSocket)), openOnce(urnTapFitted),
            movesOn({.hotSpot = "zss36", .sets = urnTapTurned, .from = 2, .to = 3, .restsOn = 5}),
            stepping({.from = 3, .pace = 200ms, .blocker = std::nullopt}), onFrame(5, pickup(ChartKey))};
}

Step strongbox() {
    // The open door is tested second because the disc's flag is still set then: with both flags
    // set, frame 3 has to win over 2. The close-up adds the disc's target to this.
    return {onFrame(1, {when(discOnStrongbox, showFrame(2)), when(strongboxOpen, showFrame(3))}),
            onFrame(3, pickup(Scroll))};
}

// The caller chooses how the contents appear: the close-up lets them be picked up, and the view
// from afar only pictures them. A function pointer carries no default arguments, so the empty
// string has to be passed here.
Step openedByTiles(Step (*offer)(int, std::string)) {
    return {openOnce(tiledCabinetOpen),
            onFrame(2, {offer(CabinetInlay, {}), offer(NeedleTea, {}), offer(TeaCloth, {})})};
}

/// Each inlay is pressed home on an even frame, and lies in place on the next.
Step inlaidBox() {
    // Inlay 3 sets its flag on frame 6 and steps to 7. After the fourth, frame 9 opens the way to
    // the lacquer cabinet's lock.
    const auto press = [](int inlay) -> Step {
        return {onFrame(2 * inlay, set(inlaySet(inlay))), stepping({.from = 2 * inlay, .to = 2 * inlay + 1})};
    };
    return {forEach(1, inlays, press), onFrame(2 * inlays + 1, link("zss1", "zoom21"))};
}

// Shared by the roll in the panel and in the bar, so both offer the same three objects.
Step tools() {
    return onFrame(2, {pickup(DresserKey), pickup(Screwdriver), pickup(LeafTea)});
}

// Where a prop has a class for the view from afar, that one shows or offers only what is already
// open; targets and lids are wired in the close-up. The grille's screws put the blocker up on
// frame 2 and take it down on frame 18, so the two must stay a pair. The strongbox tests its gate
// at each press, so the screwdriver has to be selected throughout.
Behaviours behaviours() {
    return {
        {teaChest, lidOver(ToolRoll, chestLidLifted)},
        {teaChestAfar, onFrame(2, pickup(ToolRoll))},
        {teaCosy, lidOver(UrnTap, cosyLifted)},
        {grille, unscrewedGrille()},
        {grilleScrew, {onFrame(2, block()), onFrame(18, unblock())}},
        {dresserCupboardAtKeyhole, dresserAtKeyhole()},
        {dresserCupboard, dresser()},
        {dresserCupboardAfar, onFrame(5, dresserShelves())},
        {innerCupboard, onFrame(2, {pickup(PearlTea), pickup(LockDisc)})},
        {teaUrn, urn()},
        {chartCase,
         container({.target = ChartCaseLock, .opened = chartCaseUnlocked, .offers = link("zss1", "zoom11")})},
        {strongboxDoor, {onFrame(1, target(StrongboxLock)), strongbox()}},
        {strongboxDoorAfar, strongbox()},
        {tiledCabinet, openedByTiles(pickup)},
        {tiledCabinetAfar, openedByTiles(pictureOf)},
        {lacquerCabinet, onFrame(2, pickup(Caddy))},
        {medallion, inlaidBox()},
        {exitDoor, onFrame(2, complete())},

        {toolRollInPanel, {lookSwitch(ToolRoll, "zssk1"), tools()}},
        {toolRollInBar, tools()},
        {makersCardInPanel, lookSwitch(MakersCard)},
        {scrollInPanel, lookSwitch(Scroll)},
        {teaClothInPanel, lookSwitch(TeaCloth)},
        {trayPanel, onFrame(1, target(TrayDishes))},
        {caddyInPanel, caddyCompartment()},
        {weighingSlipInPanel, lookSwitch(WeighingSlip)},

        {clipperLock,
         dialLock({.goal = {4, 8, 6, 5}}, {.gate = chartCaseUnlocked && th(Waybill),
                                           .solved = {set(innerCupboardOpen), freefun(1), goToView("zoom6")}})},
        // The two bottom corners look alike.
        {teapotTiles, tileSwap({.tiles = 9, .goal = {7, 1, 4, 8, 2, 5, 0, 3, 0}},
                               {.start = std::nullopt,
                                .gate = lookShows(Scroll, 2),
                                .solved = {set(tiledCabinetOpen), freefun(2), showFrame("/puz", 2)}})},
        {cupLock,
         dialLock({.goal = {1, 3, 2, 4}}, {.gate = lookShows(TeaCloth, 2),
                                           .solved = {set(lacquerCabinetOpen), freefun(3), goToView("zoom20")}})},
        {blendingLock,
         dialLock({.goal = {1, 4, 3, 2}}, {.gate = pearlsPoured && needlesPoured && leavesPoured,
                                           .solved = {set(caddyOpen), freefun(4), showFrame("/panel6.objj", 2)}})},
        // The last stop hides the options, so stepping back must not undo it.
        {doorScale, needleStops({6, 4, 3, 5}, {.gate = lookShows(WeighingSlip, 2),
                                               .atOnce = hideOptions(),
                                               .solved = {set(scaleSet), freefun(5), goToView("bg1")}})},
        {strongboxStuds, orderedPresses({.buttons = 4,
                                         .gateAt = OrderedPresses::AtEachPress,
                                         .light = OrderedPresses::ButtonPlays,
                                         .disarms = false},
                                        {.gate = isSelected(Screwdriver),
                                         .solved = {set(strongboxOpen), freefun(6), showFrame("/place12", 3)}})},
    };
}

} // namespace
} // namespace room03

engine::RoomDefinition level3() {
    using namespace room03;
    // The scale on the door sets scaleSet, which marks the room as finished. If it is already set
    // at the start, the door is put back on frame 2.
    return {.number = 3,
            .variant = {.completion = afterAPause},
            .objects = ChartKey,
            .views = views(),
            .panels = panels(),
            .useRules = useRules(),
            .freeRules = freeRules(),
            .behaviours = behaviours(),
            .finished = scaleSet,
            .onStart = when(scaleSet, showFrame("fdoor", 2))};
}

} // namespace tallowby::rooms
