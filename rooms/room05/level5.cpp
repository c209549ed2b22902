// Room 5, the naturalist's study.
#include "engine/engine.hpp"
#include "rooms/room02/compartment.hpp"
#include "rooms/room05/classes.hpp"
#include "rooms/room05/objects.hpp"

namespace tallowby::rooms {

namespace room05 {
namespace {

using namespace engine;

/// The targets, by the numbers in their instances' names.
enum Target { FishTankGlass = 1, CupboardKeyhole, FernSoil, HandleHoles, DoorLock, JarWax };

/// Every view of the study is the same scene from nearer or farther, so each keeps all of it up to date.
View ofStudy(std::string label, Step script = {}) {
    return {.label = std::move(label),
            .back = "bg1",
            .script = {pictureOf(FishFood), pictureOf(FieldNote), when(tilePictureWhole, showFrame("puz", 2)),
                       std::move(script)}};
}

std::vector<View> views() {
    return {
        {.label = "bg1",
         .script = ofStudy("bg1").script,
         .hits = {"zoom1", "zoom3", "zoom4", "zoom5", "zoom10", "zoom12", "zoom15", "zoom19", "zoom29", "zoom31"}},
        ofStudy("zoom1", pickup(FishFood)),                                // the shelves
        ofStudy("zoom3"),                                                  // the aquarium
        ofStudy("zoom4"),                                                  // the fern
        ofStudy("zoom5"),                                                  // the desk
        ofStudy("zoom10", linkUntil("zss1", "zoom11", tilePictureWhole)),  // the tile picture
        ofStudy("zoom12", pickup(FieldNote)),                              // the window sill
        ofStudy("zoom15", linkUntil("zss1", "zoom17", rightCupboardOpen)), // the cupboards
        ofStudy("zoom29", linkUntil("zss1", "zoom30", chestOpen)),         // the collector's chest
        ofStudy("zoom31"),                                                 // the door
        // The tiles stay under their sheet until the postcard's picture has been seen.
        {"zoom11", "zoom10", when(lookShows(Postcard, 2), hide("cloth"))},
        {"zoom17", "zoom15"},
        {"zoom19", "bg1"}, // the case of beetles
        {"zoom30", "zoom29"},
    };
}

std::vector<Panel> panels() {
    return {
        {.object = Postcard},
        {.object = FieldNote},
        {.object = SealedJar, .usedUp = th(DrawerHandle)},
        {.object = Wallet, .usedUp = th(Ticket)},
        {.object = Ticket},
    };
}

std::vector<UseRule> useRules() {
    return {
        // The fish swims off the key to feed.
        {.object = FishFood, .target = FishTankGlass, .sets = fishFed, .effect = playFrom("place1", 2)},
        {.object = CupboardKey,
         .target = CupboardKeyhole,
         .sets = leftCupboardUnlocked,
         .effect = {showFrame("place2.cu1", 2), hide("place2.hitstobj2")}},
        {.object = Trowel, .target = FernSoil, .sets = fernDug, .effect = showFrame("place3", 2)},
        {.object = DrawerHandle, .target = HandleHoles, .sets = handleFitted, .effect = showFrame("place4", 2)},
        {.object = DoorKey,
         .target = DoorLock,
         .sets = doorUnlocked,
         .effect = {hideOptions(), showFrame("place5", 2)}},
        {.object = Knife,
         .target = JarWax,
         .sets = waxCut,
         .effect = {showFrame("panel3.objj", 2), hide("panel3.hitstobj6")}},
    };
}

/// Each lock takes away the paper that gave its answer.
std::vector<FreeRule> freeRules() {
    return {
        {.operation = 1, .object = Postcard, .when = tilePictureWhole, .guard = postcardFreed},
        {.operation = 2, .object = FieldNote, .guard = fieldNoteFreed},
        {.operation = 3, .object = Ticket, .when = chestOpen, .guard = ticketFreed},
    };
}

Step aquarium() {
    return {onFrame(1, target(FishTankGlass)), openOnce(fishFed, 79), onFrame(2, block()), onFrame(78, unblock()),
            onFrame(79, pickup(CupboardKey))};
}

/// The right-hand cupboard swings open anew each time it is seen.
Step cupboards() {
    return onFrame(1,
                   {target(CupboardKeyhole), when(leftCupboardUnlocked, {hide("hitstobj2"), showFrame("cu1", 5)}),
                    when(rightCupboardOpen, showFrame("cu2", 2))});
}

/// With the wax cut, nine taps unscrew the lid and tip the handle out.
Step jar() {
    return {stepping({.to = 3, .blocker = std::nullopt}), lookFrame(SealedJar, 3, onClick("zs1", nextFrame())),
            lookFrame(SealedJar, 10), lookFrame(SealedJar, 12, pickup(DrawerHandle))};
}

/// It is seen to open in its close-up, and the room ends on the main view.
Step door() {
    return {turningKey({.target = DoorLock, .then = "bg1", .last = 5}), openOnce(doorUnlocked, 6),
            onFrame(6, complete())};
}

/// A lock that opens only for someone who has read its paper.
Puzzle afterReading(Object paper, Step solved) {
    return {.gate = lookShows(paper, 2), .atOnce = interstitial(), .solved = std::move(solved)};
}

Step kingfisherPuzzle() {
    Puzzle puzzle = afterReading(Postcard, {set(tilePictureWhole), freefun(1), goToView("zoom10")});
    puzzle.start = 0ms;
    return tileSwap({.tiles = 15}, puzzle);
}

Behaviours behaviours() {
    return {
        {fishTank, aquarium()},
        {cupboardsUpClose, cupboards()},
        {leftCupboard, {stepping(), onFrame(5, pickup(Trowel))}},
        {rightCupboard, room02::steppedCompartment()},
        {fernPot, container({.target = FernSoil, .opened = fernDug, .offers = pickup(Postcard)})},
        {deskDrawer, container({.target = HandleHoles, .opened = handleFitted, .offers = pickup(Wallet)})},
        {studyDoor, door()},
        {tilePicture, onFrame(2, pickup(SealedJar))},
        {collectorsChest, onFrame(1, when(chestOpen, showFrame("cu", 2)))},
        {chestLid, onFrame(2, pickup(DoorKey))},

        // Turned over in front of the tile picture, it lifts the sheet there at once.
        {postcardInPanel, {lookSwitch(Postcard), onFrame(2, hide("/cloth"))}},
        {fieldNoteInPanel, lookSwitch(FieldNote)},
        {jarPanel, onFrame(1, target(JarWax))},
        {jarInPanel, jar()},
        {walletInPanel, {lookSwitch(Wallet), onFrame(2, pickup(Ticket))}},
        {ticketInPanel, lookSwitch(Ticket)},

        {kingfisherTiles, kingfisherPuzzle()},
        {cupboardLock, dialLock({.goal = {4, 1, 7, 10}},
                                afterReading(FieldNote, {set(rightCupboardOpen), freefun(2), goToView("zoom15")}))},
        {chestLock,
         dialLock({.goal = {6, 8, 5, 5}}, afterReading(Ticket, {set(chestOpen), freefun(3), goToView("zoom29")}))},

        // Seen from across the room, the cupboards only follow the flags.
        {cupboardsPicture, onFrame(1, {when(leftCupboardUnlocked, showFrame("cu1", 5)),
                                       when(rightCupboardOpen, showFrame("cu2", 5))})},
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
            .finished = doorUnlocked};
}

} // namespace tallowby::rooms
