// Room 12, the polar expedition's map hut.
#include "engine/engine.hpp"
#include "rooms/room12/objects.hpp"
#include "rooms/room12/puzzles.hpp"

namespace tallowby::rooms {

namespace room12 {
namespace {

using namespace engine;
using display::numbered;

/// Most views are the same hut from nearer or farther, so each keeps all of it up to date.
Step refreshHut() {
    // Flags carry the state and these frames are redrawn from them, so a view entered after a
    // puzzle is solved shows its prop open. The frames must agree with behaviours(): the globe
    // offers the map case on 3, the other three offer their objects on 2.
    return {hideOnce(!Condition(sheetOnEasel), "paper"),
            pictureOf(RationTin),
            pictureOf(Satchel),
            forEach(firstTube, lastTube, [](int tube) { return pictureOfPiece(SampleTubes, tube); }),
            when(globeOpen, showFrame("earth", 3)),
            when(compassCupboardOpen, showFrame("puz", 2)),
            when(paintBoxOpen, showFrame("cup", 2)),
            when(signalLockerOpen, showFrame("cup1", 2))};
}

View ofHut(std::string label, Step script = {}, std::string back = "bg1") {
    return {.label = std::move(label), .back = std::move(back), .script = {refreshHut(), std::move(script)}};
}

Step desk() {
    return {forEach(firstTube, lastTube, [](int tube) { return piece(SampleTubes, tube); }), pickup(Satchel),
            linkUntil("zss3", "zoom11", paintBoxOpen), link("zss31", "zoom16")};
}

// Entering zoom19 sets writingRead, the gate of the signal board, and entering zoom24 completes
// the room, so a link to either moves the game on.
std::vector<View> views() {
    return {
        {.label = "bg1",
         .script = refreshHut(),
         .hits = {"zoom1", "zoom2", "zoom3", "zoom5", "zoom8", "zoom10", "zoom20", "zoom23"}},
        ofHut("zoom1", pickup(RationTin)),                     // the provisions
        ofHut("zoom2"),                                        // the stove
        ofHut("zoom3"),                                        // the rubbing board
        ofHut("zoom5", linkUntil("zss2", "zoom7", globeOpen)), // the globe
        ofHut("zoom8"),                                        // the route compass
        ofHut("zoom10", desk()),
        ofHut("zoom16", {target(2), hideOnce(sheetOnEasel, "hitstobj2")}, "zoom10"), // the easel
        ofHut("zoom20", linkUntil("zss4", "zoom22", signalLockerOpen)),              // the signal locker
        ofHut("zoom23"),                                                             // the door
        {"zoom4", "zoom3"},
        {"zoom7", "zoom5", when(boardRubbed, hide("frost"))},
        {"zoom11", "zoom10"},
        {"zoom19", "zoom16", set(writingRead)},
        {"zoom22", "zoom20"},
        {"zoom24", "zoom23", complete()},
    };
}

// A container is used up by the flag of what it held: the satchel by the logbook, the map case by
// the envelope, the envelope by the map. The map case is object 13 but has panel 7, so it gives
// its number; objects 1 to 6 leave theirs out.
std::vector<Panel> panels() {
    return {
        {.object = Satchel, .usedUp = th(Logbook)},
        {.object = Logbook, .usedUp = th(BlankSheet)},
        {.object = Envelope, .usedUp = th(Map)},
        {.object = Map, .onClose = when(mapUnfolded, showFrame("panel4_mc.map1", 2))},
        {.object = RationTin, .usedUp = th(Matches)},
        {.object = SampleTubes, .opensWhen = Flag{"gvarr"}},
        {.object = MapCase, .number = 7, .usedUp = th(Envelope)},
    };
}

Condition allTubesTested() {
    return Condition(tubeTested(1)) && tubeTested(2) && tubeTested(3) && tubeTested(4);
}

/// The bottle is out of the bar while it pours, and empty after the fourth tube.
UseRule testTube(int tube) {
    // Tube 1 fills c1 and hides hitstobj6, tube 4 fills c4 and hides hitstobj9. TubeRack offers
    // the same targets 6 to 9 and tubeTested() adds the same 5, so the three must change together.
    const int target = tube + 5;
    // The tubes may be filled in any order: each pour asks whether all four flags are set, and the
    // one that finds them so frees the reagent. Fate::Lent relies on reaction() to give the bottle
    // back.
    return {.object = Reagent,
            .target = target,
            .sets = tubeTested(tube),
            .effect = {showFrame(numbered("panel6_mc.c", tube), 2), hide(numbered("panel6_mc.hitstobj", target)),
                       when(allTubesTested(), {freeobject(Reagent), interstitial()})},
            .fate = Fate::Lent};
}

std::vector<UseRule> useRules() {
    return {
        {.object = Charcoal, .target = 1, .sets = boardRubbed, .effect = showFrame("place1", 2)},
        {.object = BlankSheet, .target = 2, .sets = sheetOnEasel, .effect = {hide("hitstobj2"), show("paper")}},
        {.object = Brush, .target = 3, .sets = sheetBrushed, .effect = {showFrame("paper", 2), interstitial()}},
        {.object = DoorKey, .target = 4, .sets = doorUnlocked, .effect = {hideBack(), showFrame("place2", 2)}},
        {.object = Matches, .target = 5, .sets = stoveLit, .effect = showFrame("place3", 3)},
        testTube(1),
        testTube(2),
        testTube(3),
        testTube(4),
    };
}

/// Two locks take away the thing that gave their answer.
std::vector<FreeRule> freeRules() {
    // Operations 1 and 2 are run by freefun() when the compass and the dial are solved. Both
    // solutions set the open flag before that call, because these rules look at it.
    return {
        {.operation = 1, .object = Map, .when = compassCupboardOpen, .guard = mapFreed},
        {.operation = 2, .object = SampleTubes, .when = paintBoxOpen, .guard = tubesFreed},
    };
}

/// The small picture of a tube in the bar.
Clip marker(const Scene& scene, int tube) {
    return scene.room.bar().object(SampleTubes)[numbered("c", tube)];
}

// Markers light by count and not by which tube was found: if tube 18 is taken first, c1 lights,
// and the next tube lights c2.
Stack sampleTubes() {
    return {.object = SampleTubes, .pieces = 4, .countField = "", .onPiece = [](const Scene& scene) {
                marker(scene, scene.room.piecesInHand(SampleTubes)).setAlpha(1);
            }};
}

/// A crystal grows in the tube, and shows in the bar as well.
Step reaction(int tube, int lastFrame) {
    const Step showInBar = [=](const Scene& scene) { marker(scene, tube).goTo(lastFrame); };
    // testTube() puts the tube at frame 2 and the stepping carries it to lastFrame, where the
    // bottle comes back. A lastFrame that the tube never reached would leave the reagent lent.
    return {stepping({.to = lastFrame, .blocker = std::nullopt}),
            onFrame(lastFrame, {showInBar, giveBack(Reagent)})};
}

/// A panel's contents that open at a click and give up what is inside.
Step wrapping(Object outer, std::string hotSpot, Object inner) {
    return {lookSwitch(outer, std::move(hotSpot)), onFrame(2, pickup(inner))};
}

Step routeMap() {
    return {movesOn({.hotSpot = "zs4", .sets = mapUnfolded, .forGood = false}),
            lookFrame(Map, 2, onClick("zs43", showFrame(3)))};
}

Step rationTin() {
    return {onFrame(1, onClick("zs5", nextFrame())), lookFrame(RationTin, 2),
            lookFrame(RationTin, 4, pickup(Matches))};
}

Step stove() {
    // A match on target 5 shows frame 3, which steps on to 4 and yields the charcoal. A stove lit
    // earlier goes from 2 straight to 4.
    return {movesOn({.hotSpot = "zs3", .sets = stoveOpen}), onFrame(2, {target(5), when(stoveLit, showFrame(4))}),
            stepping({.from = 3, .to = 4, .blocker = std::nullopt}), onFrame(4, pickup(Charcoal))};
}

/// Each stroke of the brush brings out more of the wax writing.
Step paper() {
    // The tests go from the fewest strokes to the most, so the last flag set decides: with all
    // three set the sheet ends at 4, where the reverse order would end at 2. The brush's use rule
    // makes the first stroke, clicks on zss71 the other two.
    return {onFrame(1, {target(3), when(sheetBrushed, showFrame(2)), when(secondStroke, showFrame(3)),
                        when(thirdStroke, showFrame(4))}),
            movesOn({.hotSpot = "zss71", .sets = secondStroke, .from = 2, .to = 3, .forGood = false}),
            movesOn({.hotSpot = "zss71", .sets = thirdStroke, .from = 3, .to = 4, .forGood = false}),
            onFrame(4, link("zss75", "zoom19"))};
}

/// Unlocked, it is still frozen fast and takes five shoves.
Step door() {
    // The key shows frame 2 and each click on ft moves one frame on, so five clicks reach 7. There
    // the back button, hidden by the key's use rule, returns with the way out. A door unlocked
    // earlier opens at 7 at once.
    return {onFrame(1, target(4)), openOnce(doorUnlocked, 7), onFrame(2, onClick("ft", nextFrame())),
            onFrame(7, {show("/back_btn"), link("ft1", "zoom24")})};
}

// Each gate waits for something won before it: the charcoal rubs the board for the tile puzzle,
// which opens the globe; the map found through it allows the compass, which yields the reagent;
// four tested tubes allow the dial, which yields the brush; the brushed writing allows the signal
// board, which yields the door key.
Behaviours behaviours() {
    return {
        {"Globe", onFrame(3, pickup(MapCase))},
        {"CompassCupboard", onFrame(2, pickup(Reagent))},
        {"PaintBox", onFrame(2, pickup(Brush))},
        {"SignalLocker", onFrame(2, pickup(DoorKey))},
        {"RubbingBoard",
         container({.target = 1, .opened = boardRubbed, .offers = link("zss11", "zoom4"), .steps = {.to = 7}})},
        {"Stove", stove()},
        {"Paper", paper()},
        {"Door", door()},
        {"DoorPicture", openOnce(doorUnlocked, 7)},

        {"Satchel", wrapping(Satchel, "zs1", Logbook)},
        {"Logbook", wrapping(Logbook, "zs2", BlankSheet)},
        {"Envelope", wrapping(Envelope, "zs3", Map)},
        {"MapCase", wrapping(MapCase, "zs6", Envelope)},
        {"Map", routeMap()},
        {"RationTin", rationTin()},
        {"TubeRack", onFrame(1, forEach(6, 9, [](int number) { return target(number); }))},
        {"Tube1", reaction(1, 4)},
        {"Tube2", reaction(2, 4)},
        {"Tube3", reaction(3, 4)},
        {"Tube4", reaction(4, 5)},

        {"solu1i", tileSwap({.tiles = 12}, {.start = 0ms,
                                            .gate = boardRubbed,
                                            .delay = 700ms,
                                            .solved = {set(globeOpen), goToView("zoom5"), interstitial()}})},
        {"solu2i", routeCompass({.gate = mapUnfolded,
                                 .solved = {set(compassCupboardOpen), freefun(1), showFrame("/puz", 2)}})},
        {"solu3i", dialLock({.goal = {5, 4, 2, 3}, .firstPosition = 2},
                            {.gate = allTubesTested(),
                             .solved = {set(paintBoxOpen), freefun(2), goToView("zoom10"), interstitial()}})},
        {"solu4i", when(!Condition(signalLockerOpen),
                        signalBoard({.start = 0ms,
                                     .gate = writingRead,
                                     .solved = {set(signalLockerOpen), goToView("zoom20"), interstitial()}}))},
    };
}

} // namespace
} // namespace room12

engine::RoomDefinition level12() {
    using namespace room12;
    // The last enumerator, 13, serves as the number of objects, so one added after MapCase must
    // take its place here.
    return {.number = 12,
            .variant = engine::withCompletion(engine::zoomingPanels(), scoredWithAnAd),
            .objects = MapCase,
            .views = views(),
            .panels = panels(),
            .useRules = useRules(),
            .freeRules = freeRules(),
            .stacks = {sampleTubes()},
            .behaviours = behaviours()};
}

} // namespace tallowby::rooms
