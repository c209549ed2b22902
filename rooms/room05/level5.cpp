// Room 5, the naturalist's study.
#include "engine/engine.hpp"
#include "rooms/room02/compartment.hpp"
#include "rooms/room05/objects.hpp"

namespace tallowby::rooms {

namespace room05 {
namespace {

using namespace engine;

/// Every view of the study is the same scene from nearer or farther, so each keeps all of it up to date.
View ofStudy(std::string label, Step script = {}) {
    return {.label = std::move(label),
            .back = "bg1",
            .script = {pictureOf(FishFood), pictureOf(FieldNote), when(open(3), showFrame("puz", 2)),
                       std::move(script)}};
}

std::vector<View> views() {
    return {
        {.label = "bg1",
         .script = ofStudy("bg1").script,
         .hits = {"zoom1", "zoom3", "zoom4", "zoom5", "zoom10", "zoom12", "zoom15", "zoom19", "zoom29", "zoom31"}},
        ofStudy("zoom1", pickup(FishFood)),                      // the shelves
        ofStudy("zoom3"),                                        // the aquarium
        ofStudy("zoom4"),                                        // the fern
        ofStudy("zoom5"),                                        // the desk
        ofStudy("zoom10", linkUntil("zss1", "zoom11", open(3))), // the tile picture
        ofStudy("zoom12", pickup(FieldNote)),                    // the window sill
        ofStudy("zoom15", linkUntil("zss1", "zoom17", open(4))), // the cupboards
        ofStudy("zoom29", linkUntil("zss1", "zoom30", open(5))), // the collector's chest
        ofStudy("zoom31"),                                       // the door
        {"zoom11", "zoom10"},
        {"zoom17", "zoom15"},
        {"zoom19", "bg1"}, // the case of beetles
        {"zoom30", "zoom29"},
    };
}

std::vector<Panel> panels() {
    return {
        {.object = Postcard},
        {.object = FieldNote},
        {.object = SealedJar, .usedUp = th(DrawerHandle), .guard = fr(2)},
        {.object = Wallet, .usedUp = th(Ticket), .guard = fr(1)},
        {.object = Ticket},
    };
}

std::vector<UseRule> useRules() {
    return {
        // The fish swims off the key to feed.
        {.object = FishFood, .target = 1, .sets = use(1), .effect = playFrom("place1", 2)},
        {.object = CupboardKey,
         .target = 2,
         .sets = use(2),
         .effect = {showFrame("place2.cu1", 2), hide("place2.hitstobj2")}},
        {.object = Trowel, .target = 3, .sets = use(3), .effect = showFrame("place3", 2)},
        {.object = DrawerHandle, .target = 4, .sets = use(4), .effect = showFrame("place4", 2)},
        {.object = DoorKey, .target = 5, .sets = use(5), .effect = {hideOptions(), showFrame("place5", 2)}},
        {.object = Knife,
         .target = 6,
         .sets = use(6),
         .effect = {showFrame("panel3.objj", 2), hide("panel3.hitstobj6")}},
    };
}

/// Each lock takes away the paper that gave its answer.
std::vector<FreeRule> freeRules() {
    return {
        {.operation = 1, .object = Postcard, .when = open(3), .guard = fr(4)},
        {.operation = 2, .object = FieldNote, .guard = fr(5)},
        {.operation = 3, .object = Ticket, .when = open(5), .guard = fr(6)},
    };
}

Step aquarium() {
    return {onFrame(1, target(1)), openOnce(use(1), 79), onFrame(2, block()), onFrame(78, unblock()),
            onFrame(79, pickup(CupboardKey))};
}

/// The right-hand cupboard swings open anew each time it is seen.
Step cupboards() {
    return onFrame(
        1, {target(2), when(use(2), {hide("hitstobj2"), showFrame("cu1", 5)}), when(open(4), showFrame("cu2", 2))});
}

/// With the wax cut, nine taps unscrew the lid and tip the handle out.
Step jar() {
    return {stepping({.to = 3, .blocker = std::nullopt}), lookFrame(SealedJar, 3, onClick("zs1", nextFrame())),
            lookFrame(SealedJar, 10), lookFrame(SealedJar, 12, pickup(DrawerHandle))};
}

/// It is seen to open in its close-up, and the room ends on the main view.
Step door() {
    return {turningKey({.target = 5, .then = "bg1", .last = 5}), openOnce(use(5), 6), onFrame(6, complete())};
}

/// A lock that opens only for someone who has read its paper.
Puzzle afterReading(Object paper, Step solved) {
    return {.gate = lookShows(paper, 2), .atOnce = interstitial(), .solved = std::move(solved)};
}

Step tilePicture() {
    Puzzle puzzle = afterReading(Postcard, {set(open(3)), freefun(1), goToView("zoom10")});
    puzzle.start = 0ms;
    return tileSwap({.tiles = 15}, puzzle);
}

Behaviours behaviours() {
    return {
        {"Symbol12copy3_1974", aquarium()},
        {"Symbol4copy13_1967", cupboards()},
        {"Symbol5copy7_1970", {stepping(), onFrame(5, pickup(Trowel))}},
        {"dgcf_306", room02::steppedCompartment()},
        {"Symbol20copy3_1997", container({.target = 3, .opened = use(3), .offers = pickup(Postcard)})},
        {"Symbol10copy3_1956", container({.target = 4, .opened = use(4), .offers = pickup(Wallet)})},
        {"Symbol2copy19_1959", door()},
        {"Symbol12copy2_1961", onFrame(2, pickup(SealedJar))},
        {"Symbol9copy4_1950", onFrame(1, when(open(5), showFrame("cu", 2)))},
        {"Symbol10copy_1951", onFrame(2, pickup(DoorKey))},

        {"aedcopy5_2052", lookSwitch(Postcard)},
        {"zcvzcv_1954", lookSwitch(FieldNote)},
        {"steeujhcopy2_2055", onFrame(1, target(6))},
        {"fjtycopy_2056", jar()},
        {"r7ucopy_2061", {lookSwitch(Wallet), onFrame(2, pickup(Ticket))}},
        {"zcvzcvcopy_2035", lookSwitch(Ticket)},

        {"so1", tilePicture()},
        {"so2", dialLock({.goal = {4, 1, 7, 10}},
                         afterReading(FieldNote, {set(open(4)), freefun(2), goToView("zoom15")}))},
        {"so3",
         dialLock({.goal = {6, 8, 5, 5}}, afterReading(Ticket, {set(open(5)), freefun(3), goToView("zoom29")}))},

        // Seen from across the room, the cupboards only follow the flags.
        {"CupboardsPicture", onFrame(1, {when(use(2), showFrame("cu1", 5)), when(open(4), showFrame("cu2", 5))})},
    };
}

} // namespace
} // namespace room05

engine::RoomDefinition level5() {
    using namespace room05;
    return {.number = 5,
            .objects = Knife,
            .views = views(),
            .panels = panels(),
            .useRules = useRules(),
            .freeRules = freeRules(),
            .behaviours = behaviours(),
            .finished = use(5)};
}

} // namespace tallowby::rooms
