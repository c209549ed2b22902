/*
 * Scripts a full solution of room 10 as ordered goals, with the routes between its views. Several
 * finds are nested, such as a key in the meteorite or a purse in the coat, so the outer object is
 * taken and opened before the inner one is asked for. The bolts gathered along the way are all
 * fitted near the end, just before the door's dials are set.
 */
#include "rooms/registry.hpp"
#include "rooms/room10/objects.hpp"
#include "tests/walkthroughs/player.hpp"

namespace tallowby::test {
namespace {

using namespace rooms::room10;

/// Using the object opens a way, which the player takes at once.
Goal useAndFollow(int object, const char* view, const char* target, const char* way, Flag done) {
    // The action captures by copy, but for view, target and way that copies only pointers. Callers
    // must pass strings that outlive the goal, as the literals below do. With the magnifier, the
    // player uses it on hitstobj1 and then taps zss75 within one action, and the goal is judged by
    // magnifierInHolder.
    return {std::move(done), view, [=](Player& player) {
                player.useOn(object, target);
                player.tap(way);
            }};
}

Walkthrough cabin() {
    // SackBolt, PurseBolt and LockerBolt are each collected in a goal of their own before Bolts is
    // used on targets 5, 6 and 7. The name "earth" appears both in the sortTiles goal and in
    // densePuzzles, so a rename has to change both. Dial answers are given by position and may
    // repeat a value, as the chest's 4, 3, 5, 4, 2 does.
    return {.room = rooms::definitionOf(10),
            .routes = {{"zoom4", "zoom3", "zss11"},
                       {"zoom7", "zoom5", "zss2"},
                       {"zoom9", "zoom8", "zss3"},
                       {"zoom10", "zoom15", "zss6"},
                       {"zoom13", "zoom11", "zss5"},
                       {"zoom23", "zoom22", "zss12"},
                       {"zoom24", "zoom11", "zss4"},
                       {"zoom28", "zoom30", "zss7"}},
            .goals =
                {
                    take(Magnifier, "zoom1"),
                    useAndFollow(Magnifier, "zoom22", "hitstobj1", "zss75", magnifierInHolder),
                    setDials("zoom4", "sol1i", {13, 1, 18, 19}, safeOpen),
                    take(Letter, "zoom3"),
                    setDials("zoom9", "sol2i", {4, 3, 5, 4, 2}, chestOpen),
                    take(Jug, "zoom8"),
                    visit("zoom15", pennantsSeen),
                    setDials("zoom13", "sol3i", {4, 6, 3, 10, 2}, flagLockerOpen),
                    take(Knife, "zoom11"),
                    useOn(Knife, "zoom19", 3, sackCut),
                    tapOn("zoom19", "place3.thing11", boltTaken(SackBolt)),
                    take(Atlas, "zoom20"),
                    tapOn(Atlas, "zs3", atlasRead),
                    sortTiles("zoom22", "earth", {1, 3, 5, 4, 6, 8, 7, 2, 9}, planetsSorted),
                    take(Meteorite, "zoom23"),
                    tapOn(Meteorite, "zs7", lookIs(Meteorite, 2)),
                    take(WardrobeKey, Meteorite),
                    useOn(WardrobeKey, "zoom24", 4, wardrobeUnlocked),
                    take(Coat, "zoom11"),
                    tapOn(Coat, "zs4", lookIs(Coat, 2)),
                    take(Purse, Coat),
                    tapOn(Purse, "zs5", lookIs(Purse, 4)),
                    tapOn(Purse, "thing12", boltTaken(PurseBolt)),
                    setDials("zoom16", "puz", {2, 3, 1, 4}, stampLockerOpen),
                    tapOn("zoom11", "thing10", boltTaken(LockerBolt)),
                    useAndFollow(Jug, "zoom5", "hitstobj2", "zss2", portholeWashed),
                    take(Chart, "zoom29"),
                    tapOn(Chart, "zs6", chartRead),
                    useOn(Bolts, "zoom28", 5, boltIn(1)),
                    useOn(Bolts, "zoom28", 6, boltIn(2)),
                    useOn(Bolts, "zoom28", 7, boltIn(3)),
                    setDials("zoom28", "lock", {5, 4, 4, 5}, doorUnlocked),
                    tapOn("zoom30", "zss71", completed()),
                },
            .densePuzzles = {"earth"},
            .lentObjects = {Magnifier}};
}

// The unnamed namespace keeps this registration and cabin() apart from the same names in room 15's
// script.
const Registration registration(10, cabin);

} // namespace
} // namespace tallowby::test
