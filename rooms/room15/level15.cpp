// Room 15, the prospector's assay cabin.
#include "engine/engine.hpp"
#include "rooms/room15/objects.hpp"
#include "rooms/room15/puzzles.hpp"

namespace tallowby::rooms {

namespace room15 {
namespace {

using namespace engine;

/// Most views are the same cabin from nearer or farther, so each keeps all of it up to date.
Step cabin() {
    return {pictureOf(Deed),
            pictureOf(Mould),
            pictureOf(Slab),
            pictureOf(LeadShot),
            when(cabinetOpen, showFrame("cup1", 2)),
            when(safeUnlocked, showFrame("loc", 5)),
            when(benchOpen, showFrame("cup2", 2)),
            when(bagOpen, showFrame("bagg", 2)),
            when(boulderBlasted, showFrame("rock", 2)),
            when(exploderArmed, showFrame("box", 2))};
}

View ofCabin(std::string label, Step script = {}) {
    return {.label = std::move(label), .back = "bg1", .script = {cabin(), std::move(script)}};
}

/// The plunger is down, the door stands open, its chains fall, and the bag has been knocked over.
Step aftermath() {
    return {showFrame("fdoor", 2), showFrame("bagg", 3), showFrame("box.ox", 3),
            playFrom("ch1", 2),    playFrom("ch2", 2),   playFrom("ch3", 2)};
}

std::vector<View> views() {
    return {
        {.label = "bg1",
         .script = {cabin(), when(exploderFired, aftermath())},
         .hits = {"zoom3", "zoom5", "zoom8", "zoom9", "zoom15", "zoom20", "zoom29", "zoom32", "zoom40", "zoom41",
                  "zoom43", "zoom44"}},
        ofCabin("zoom3", pickup(Deed)),                                 // the notice board
        ofCabin("zoom5", linkUntil("zss1", "zoom6", cabinetOpen)),      // the wall cabinet
        ofCabin("zoom8", pickup(Mould)),                                // the furnace
        ofCabin("zoom9", pickup(LeadShot)),                             // the barrel
        ofCabin("zoom15", linkUntil("zss2", "zoom17", safeUnlocked)),   // the safe
        ofCabin("zoom20", linkUntil("zss3", "zoom22", benchOpen)),      // the bench
        ofCabin("zoom29", pickup(Slab)),                                // the window sill
        ofCabin("zoom32", linkUntil("zss4", "zoom36", bagOpen)),        // the bag
        ofCabin("zoom40"),                                              // the boulder
        ofCabin("zoom41"),                                              // the slide viewer
        ofCabin("zoom43", linkUntil("zss41", "zoom46", exploderArmed)), // the exploder
        ofCabin("zoom44", when(exploderFired, goToView("zoom45"))),     // the door
        {"zoom6", "zoom5"},
        {"zoom17", "zoom15"},
        {"zoom22", "zoom20"},
        {"zoom36", "zoom32"},
        {"zoom42", "zoom41", set(slideSeen)},
        {"zoom46", "zoom43"},
        {.label = "zoom45", .script = complete()},
    };
}

std::vector<Panel> panels() {
    return {
        {.object = Deed},         {.object = Mould, .usedUp = th(CastKey)},
        {.object = Notebook},     {.object = Tin, .usedUp = th(Acid)},
        {.object = Slab},         {.object = Pouch, .usedUp = th(BlastingPlan)},
        {.object = BlastingPlan},
    };
}

std::vector<UseRule> useRules() {
    return {
        {.object = CastKey, .target = 1, .sets = safeUnlocked, .effect = showFrame("place1", 2)},
        {.object = Crank,
         .target = 2,
         .sets = crankFitted,
         .effect = {hide("pla.hitstobj2"), showFrame("pla.place2", 2)}},
        {.object = Slide, .target = 3, .sets = slideInViewer, .effect = showFrame("pla", 3), .fate = Fate::Lent},
        {.object = LeadShot, .target = 4, .sets = mouldFilled, .effect = showFrame("panel2.objj", 2)},
        {.object = Blowlamp,
         .target = 4,
         .when = mouldFilled,
         .effect = {hide("panel2.hitstobj4"), showFrame("panel2.objj", 3)}},
        {.object = Acid, .target = 5, .sets = acidPoured, .effect = showFrame("panel5.objj", 4)},
    };
}

/// Each lock takes away the thing that gave its answer.
std::vector<FreeRule> freeRules() {
    return {
        {.operation = 1, .object = Deed, .when = cabinetOpen, .guard = deedFreed},
        {.operation = 2, .object = Notebook, .guard = notebookFreed},
        {.operation = 3, .object = Slab, .guard = slabFreed},
        {.operation = 4, .object = BlastingPlan, .when = boulderBlasted, .guard = blastingPlanFreed},
        {.operation = 5, .object = Slide, .when = exploderArmed, .guard = slideFreed},
    };
}

/// It takes the crank, then with its shutter wound open the slide, and then it can be looked into.
Step viewer() {
    return {onFrame(1, {target(2), when(crankFitted, {hide("hitstobj2"), showFrame("place2", 2)})}),
            openOnce(shutterWound), onFrame(2, target(3)), onFrame(3, link("zss5", "zoom42"))};
}

Step viewerCrank() {
    return {movesOn({.hotSpot = "zss51", .sets = shutterWound, .from = 2, .to = 3, .forGood = false}),
            onFrame(3, playFrom("/pla.cir", 2))};
}

Step exploder() {
    return onFrame(2, onClick("zss415", {set(exploderFired), showFrame("ox", 3), after(300ms, goToView("bg1"))}));
}

/// Filled with shot on frame 2, it is heated from frame 3 and gives up a key.
Step casting() {
    return {lookFrame(Mould, 2), lookFrame(Mould, 3), stepping({.from = 3, .to = 6, .blocker = std::nullopt}),
            lookFrame(Mould, 6, pickup(CastKey))};
}

/// It is untied, unwrapped, etched, and at last looked at closely.
Step etching() {
    return {onFrame(1, onClick("zsk2", showFrame(2))), lookFrame(Slab, 2, onClick("zsl2", showFrame(3))),
            lookFrame(Slab, 3, target(5)), stepping({.from = 4, .to = 6, .blocker = std::nullopt}),
            lookFrame(Slab, 6, onClick("zs31", showFrame(7)))};
}

/// The slab has been etched, whatever it has shown since.
Condition etched() {
    return [](const Scene& scene) { return scene.room.bar().look(Slab).frame() >= 6; };
}

/// A lock that opens only for someone who has seen its clue.
Puzzle afterSeeing(Condition clue, Step solved) {
    return {.gate = std::move(clue), .atOnce = interstitial(), .solved = std::move(solved)};
}

Step cabinetLock() {
    Puzzle puzzle = afterSeeing(lookShows(Deed, 2), {set(cabinetOpen), freefun(1), goToView("zoom5")});
    puzzle.start = 0ms;
    return dialLock({.goal = {3, 4, 1, 2}, .buttonsStep = "l", .buttonsFollow = true}, puzzle);
}

/// Once all five are lit, the charges go off whether anyone watches or not.
Step charges() {
    Puzzle puzzle =
        afterSeeing(lookShows(BlastingPlan, 2), {set(boulderBlasted), freefun(4), showFrame("/rock", 2)});
    puzzle.delay = 1000ms;
    return orderedPresses({.buttons = 5}, puzzle);
}

Step armingLever() {
    Puzzle puzzle = afterSeeing(slideSeen, {set(exploderArmed), freefun(5), goToView("zoom43")});
    puzzle.delay = 200ms;
    return sweepAndReturn(puzzle);
}

Behaviours behaviours() {
    return {
        {"cup1", onFrame(2, pickup(Blowlamp))},
        {"cup2", onFrame(2, pickup(Tin))},
        {"loc", onFrame(5, pickup(Notebook))},
        {"place1", turningKey({.target = 1, .then = "zoom15"})}, // the safe's lock
        {"bagg", onFrame(2, {pickup(Pouch), pickup(Slide)})},
        {"rock", onFrame(2, pickup(Crank))},
        {"pla", viewer()},
        {"place2", viewerCrank()},
        {"cir", onFrame(32, showFrame("/pla", 2))},
        {"box", exploder()},

        {"Deed", lookSwitch(Deed)},
        {"MouldPanel", onFrame(1, target(4))},
        {"Mould", casting()},
        {"Notebook", lookSwitch(Notebook, "zs2")},
        {"Tin", {lookSwitch(Tin, "zs3"), onFrame(2, pickup(Acid))}},
        {"Slab", etching()},
        {"PouchPanel", onFrame(1, pickup(BlastingPlan))},
        {"BlastingPlan", lookSwitch(BlastingPlan, "zs4")},

        {"solz1", cabinetLock()},
        {"solz2", dialLock({.goal = {4, 3, 2, 1}},
                           afterSeeing(lookShows(Notebook, 2), {set(benchOpen), freefun(2), goToView("zoom20")}))},
        {"solz3",
         dialLock({.goal = {3, 1, 5, 9}}, afterSeeing(etched(), {set(bagOpen), freefun(3), goToView("zoom32")}))},
        {"solz4", charges()},
        {"solz5", armingLever()},
    };
}

} // namespace
} // namespace room15

engine::RoomDefinition level15() {
    using namespace room15;
    return {.number = 15,
            .variant =
                {.panels = slidingAcross(),
                 .completion = {.savesFirst = false, .interstitial = true, .hidesBack = true, .afterScore = 400ms}},
            .objects = Slide,
            .views = views(),
            .panels = panels(),
            .useRules = useRules(),
            .freeRules = freeRules(),
            .behaviours = behaviours(),
            .finished = exploderFired,
            .onBack = when(slideInViewer && !exploderArmed, giveBack(Slide))};
}

} // namespace tallowby::rooms
