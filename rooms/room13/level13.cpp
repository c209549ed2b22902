// Room 13, a child's attic bedroom in winter.
#include "engine/engine.hpp"
#include "rooms/room13/objects.hpp"
#include "rooms/room13/props.hpp"

namespace tallowby::rooms {

namespace room13 {
namespace {

using namespace engine;
using display::numbered;

Variant variant() {
    Variant variant = turningWalls();
    // Replaces all the panel settings at once, so the changes to closeOn and the rest must follow
    // it or be lost.
    variant.panels = slidingAcross();
    variant.panels.closeOn = display::Event::Down;
    variant.panels.coversOptions = false;
    variant.panels.keepsObjectGlow = true;
    variant.completion = scoredWithAnAdLater;
    return variant;
}

Step scriptOfCloseUp(const std::string& label) {
    // z18 offers the diary itself; the other close-ups draw its picture, and z28 also takes the
    // screwdriver.
    if (label == "z18")
        return pickup(Diary);
    const Step diary = pictureOf(Diary, "?stobj9");
    return label == "z28" ? Step{diary, target(Screwdriver, "heat_mc")} : diary;
}

std::vector<View> views() {
    const std::vector<View> walls{
        {.label = "bg1",
         .script = pictureOf(Diary),
         .hits = {"z2", "z20", "z19", "z3", "z11", "z10", "z9", "z25", "z18", "z28"},
         .next = "bg2"},
        {.label = "bg2",
         .hits = {"z15", "z22", "z12", "z13", "z7", "z24", "z8", "z6"},
         .hitPrefix = "bg2hit",
         .next = "bg3",
         .previous = "bg1"},
        {.label = "bg3",
         .hits = {"z4", "z5", "z16", "z23", "z17", "z14", "z21"},
         .hitPrefix = "bg3hit",
         .previous = "bg2"},
    };
    // The loop appends to a copy, since growing the vector that it walks through could invalidate
    // its iterators. The hits give 10 + 8 + 7 = 25 close-ups, each going back to its own wall, so
    // a new label among a wall's hits needs no entry of its own.
    std::vector<View> all = walls;
    for (const View& wall : walls)
        for (const std::string& label : wall.hits)
            all.push_back({.label = label, .back = wall.label, .script = scriptOfCloseUp(label)});
    all.push_back({.label = "z26", .back = "z16"});
    all.push_back({.label = "z27", .back = "z5"});
    // Reached by the door key's rule and not by a click on a wall. It names no view to go back to,
    // so the back button is hidden too.
    all.push_back({.label = "z29", .script = {pictureOf(Diary), hideBack(), showFrame("door_mc", 4)}});
    return all;
}

std::vector<Panel> panels() {
    // Closing a panel sets the object's look from its flags. Where an object has two, the later
    // stage comes second and wins: a cup with both flags set ends at 5, not 2.
    const auto look = [](int object, Flag flag, int frame) {
        return when(std::move(flag), setLook(object, frame));
    };
    return {
        {.object = Diary, .number = 1, .usedUp = temp(DiaryStar), .onClose = look(Diary, diaryOpen, 3)},
        {.object = Atlas, .number = 2, .usedUp = temp(WindowHandle), .onClose = look(Atlas, atlasOpen, 2)},
        {.object = TinFish, .number = 4, .usedUp = temp(FishStar), .onClose = look(TinFish, fishWoundUp, 5)},
        {.object = HotCup, .number = 5, .onClose = {look(HotCup, iceInCup, 2), look(HotCup, iceMelted, 5)}},
        {.object = ToyHouse, .number = 6, .onClose = look(ToyHouse, houseOpen, 2)},
        {.object = PuzzleTray,
         .number = 7,
         .usedUp = temp(Medallion),
         .onClose = {look(PuzzleTray, skyDiscOnTray, 2), look(PuzzleTray, crescentOnTray, 3)}},
    };
}

/// The cup and the house go the moment that their stars are taken.
std::vector<FreeRule> freeRules() {
    // Operation 1 is what .onTake runs in level13(), so these rules are looked at when an object
    // is taken. Each acts on its star's flag and has a guard of its own.
    return {{1, HotCup, temp(IceStar), th(6)}, {1, ToyHouse, temp(HouseStar), th(11)}};
}

UseRule rule(int object, Flag once, Step effect, Condition gate = {}) {
    // Target and object share one number, which works because each object has a single place to
    // go. Of the callers, only star() gives a gate.
    return {.object = object,
            .target = object,
            .when = std::move(gate),
            .sets = std::move(once),
            .effect = std::move(effect)};
}

/// The result holds from the start, so that leaving the view while the prop moves loses nothing.
Step opens(std::string prop, Flag result) {
    return {set(std::move(result)), showFrame(std::move(prop), 2)};
}

UseRule planet(int object, int place) {
    // For place 2 the clip is planet_mc.planet2_mc. Each planet asks whether all are placed, so
    // they may come in any order and the last one moves the whole on to frame 3.
    return rule(object, planetUsed(place),
                {showFrame(numbered("planet_mc.planet", place) + "_mc", 2),
                 after(100ms, when(allPlanetsPlaced(), showFrame("?planet_mc", 3)))});
}

UseRule star(int object, int place) {
    // Star 3 shows frame 4 of puzzle.star3, as frame and place differ by one. No star can be
    // placed until the window is open.
    return rule(object, starUsed(place),
                {showFrame(numbered("puzzle.star", place), place + 1),
                 after(100ms, when(allStarsPlaced(), showFrame("?puzzle", 2)))},
                windowOpen);
}

std::vector<UseRule> useRules() {
    return {
        rule(Scissors, b(3), opens("pillow_mc", pillowOpen)),
        rule(Duster, b(4), opens("dust_mc", dustWiped)),
        rule(WindowHandle, b(5), opens("wind_mc", windowOpen)),
        rule(Medallion, b(9), opens("box_mc", starBoxOpen)),
        rule(Screwdriver, heaterOpen, showFrame("heat_mc", 2)),
        rule(Wire, wireFitted, {hideBack(), showFrame("heat_mc.heat1_mc", 4)}),

        rule(HeartKey, b(2), showFrame("panel1.book_mc", 2)),
        rule(Winder, b(10), showFrame("panel4.animal_mc", 2)),
        rule(Ice, b(21), showFrame("panel5.cup_mc", 2)),
        rule(SkyDisc, b(7), showFrame("panel7.piece1_mc", 2)),
        rule(Crescent, b(8), showFrame("panel7.piece1_mc", 3)),

        planet(RedPlanet, 1),
        planet(RingedPlanet, 2),
        planet(BluePlanet, 3),
        star(FishStar, 1),
        star(DiaryStar, 2),
        star(HouseStar, 3),
        star(OrreryStar, 4),
        star(IceStar, 5),

        // The delay is the room's and not the door's, so the way out follows even if the player turns away.
        rule(DoorKey, b(22), {hideOptions(), opens("door_mc", doorOpen), after(300ms, goToView("z29"))}),
    };
}

} // namespace
} // namespace room13

engine::RoomDefinition level13() {
    using namespace room13;
    return {.number = 13,
            .variant = variant(),
            .objects = DoorKey,
            .views = views(),
            .panels = panels(),
            .useRules = useRules(),
            .freeRules = freeRules(),
            .behaviours = behaviours(),
            .onTake = freefun(1)};
}

} // namespace tallowby::rooms
