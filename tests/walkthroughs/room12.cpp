/*
 * Scripts a full solution of room 12 as ordered goals, with its own actions for the compass and
 * the flags. Some conditions read what is on display at the moment, such as a frame or the current
 * view, so they are paired with a lasting flag or a test of the view to stay true once the player
 * moves on. The sample tubes are collected before the reagent is used on them, and the sheet is on
 * the easel before it is brushed.
 */
#include "rooms/registry.hpp"
#include "rooms/room12/objects.hpp"
#include "tests/walkthroughs/player.hpp"

namespace tallowby::test {
namespace {

using namespace rooms::room12;
using display::numbered;

// The one number names both the clip to tap and the flag that proves the take: 16 gives thing16
// and g16.
Goal takeTube(int tube) {
    return tapOn("zoom10", numbered("thing", tube), Flag{numbered("g", tube)});
}

// Sets a dial to 9 and then both hands. The hand targets are offsets from the position of solu2i:
// the big one goes 100 right in x and 100 less in y, the small one 100 left in x at the same y.
void setCompass(Player& player) {
    const display::Point hub = player.clip("solu2i").position();
    player.turnTo("solu2i.s1", 9);
    player.drag("big.hit", {{hub.x + 100, hub.y - 100}});
    player.drag("small.kit", {{hub.x - 100, hub.y}});
}

void hoistFlags(Player& player) {
    player.reenter();
    // Incremented before use, so the names run from solu4i.s1, which gets flag 10, to solu4i.s9,
    // which gets flag 8.
    int column = 0;
    for (const int flag : {10, 7, 6, 2, 9, 4, 3, 5, 8})
        player.turnTo(numbered("solu4i.s", ++column), flag);
}

// Frame 3 of the map counts only while it is showing. The cupboard flag keeps the goal met
// afterwards, whatever the map shows by then.
bool depotIsSeen(Player& player) {
    return player.has(compassCupboardOpen) || player.frame("map1") == 3;
}

// A finished game counts as being outside, whichever view is current.
bool isOutside(Player& player) {
    return player.hasWon() || player.status().view == "zoom24";
}

// The frame of place2 is read only in zoom23, where it must have reached 7. From any other view
// the flag alone decides.
bool doorIsOpen(Player& player) {
    return player.has(doorUnlocked) && (player.status().view != "zoom23" || player.frame("place2") == 7);
}

Walkthrough mapHut() {
    // Reaching zoom19 takes two routes in turn, zoom10 to zoom16 and then on. Reagent is used four
    // times, on targets 6 to 9 for tubes 1 to 4, and is listed in lentObjects. The visit to zoom4
    // also counts as done once the globe is open.
    return {.room = rooms::definitionOf(12),
            .routes = {{"zoom4", "zoom3", "zss11"},
                       {"zoom7", "zoom5", "zss2"},
                       {"zoom11", "zoom10", "zss3"},
                       {"zoom16", "zoom10", "zss31"},
                       {"zoom19", "zoom16", "zss75"},
                       {"zoom22", "zoom20", "zss4"}},
            .goals =
                {
                    take(RationTin, "zoom1"),
                    tapOn(RationTin, "zs5", lookIs(RationTin, 4)),
                    take(Matches, RationTin),
                    tapOn("zoom2", "place3.zs3", stoveOpen),
                    useOn(Matches, "zoom2", 5, stoveLit),
                    take(Charcoal, "zoom2"),
                    useOn(Charcoal, "zoom3", 1, boardRubbed),
                    visit("zoom4", [](Player& p) { return p.has(globeOpen) || p.status().view == "zoom4"; }),
                    sortTiles("zoom7", "solu1i", inOrder(12), globeOpen),
                    take(MapCase, "zoom5"),
                    tapOn(MapCase, "zs6", lookIs(MapCase, 2)),
                    take(Envelope, MapCase),
                    tapOn(Envelope, "panel3_mc.Envelope.zs3", lookIs(Envelope, 2)),
                    take(Map, Envelope),
                    tapOn(Map, "zs4", mapUnfolded),
                    tapOn(Map, "zs43", depotIsSeen),
                    {compassCupboardOpen, "zoom8", setCompass},
                    take(Reagent, "zoom8"),
                    take(Satchel, "zoom10"),
                    takeTube(16),
                    takeTube(17),
                    takeTube(18),
                    takeTube(19),
                    tapOn(Satchel, "zs1", lookIs(Satchel, 2)),
                    take(Logbook, Satchel),
                    tapOn(Logbook, "zs2", lookIs(Logbook, 2)),
                    take(BlankSheet, Logbook),
                    useOn(BlankSheet, "zoom16", 2, sheetOnEasel),
                    useOn(Reagent, SampleTubes, 6, tubeTested(1)),
                    useOn(Reagent, SampleTubes, 7, tubeTested(2)),
                    useOn(Reagent, SampleTubes, 8, tubeTested(3)),
                    useOn(Reagent, SampleTubes, 9, tubeTested(4)),
                    setDials("zoom11", "solu3i", {5, 4, 2, 3}, paintBoxOpen),
                    take(Brush, "zoom10"),
                    useOn(Brush, "zoom16", 3, sheetBrushed),
                    tapOn("zoom16", "zss71", thirdStroke),
                    visit("zoom19", writingRead),
                    {signalLockerOpen, "zoom22", hoistFlags},
                    take(DoorKey, "zoom20"),
                    useOn(DoorKey, "zoom23", 4, doorUnlocked),
                    tapOn("zoom23", "ft", doorIsOpen),
                    tapOn("zoom23", "ft1", isOutside),
                },
            .lentObjects = {Reagent}};
}

const Registration registration(12, mapHut);

} // namespace
} // namespace tallowby::test
