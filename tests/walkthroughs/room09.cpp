/*
 * Scripts a full solution of room 9 as an ordered list of goals, each joining a condition to a
 * place and, where needed, an action. Objects are taken before the goals that use them, so moving
 * a goal can leave a later one without its tool. Both clock puzzles turn bearings into drag points
 * through onDial(). The registration at the end hands the script over under the room's number.
 */
#include "rooms/registry.hpp"
#include "rooms/room09/objects.hpp"
#include "tests/walkthroughs/player.hpp"

#include <cmath>

namespace tallowby::test {
namespace {

using namespace rooms::room09;
/// Both clocks' close-ups have their pivot here.
display::Point onDial(double bearing) {
    // Bearing 0 points towards larger x, and the result lies 150 units from the pivot at (540,
    // 262). A bearing of -30 gives about (670, 187), and 135 gives about (434, 368).
    return {540 + 150 * std::cos(display::radians(bearing)), 262 + 150 * std::sin(display::radians(bearing))};
}

// Leaves the large hand near (670, 187) and the small one near (465, 392). The goal that runs this
// is judged by wallClockOpen, not by where the hands stand.
void setWallClock(Player& player) {
    player.reenter();
    player.drag("bigneedle", {onDial(-30)});
    player.drag("smallneedle", {onDial(120)});
}

Walkthrough shop() {
    // Needle is used on the chart twice, as targets 2 and 3, and is also listed in lentObjects.
    // The magnet goes into the second clock before its hand is dragged to 135.
    return {.room = rooms::definitionOf(9),
            .routes = {{"s5", "s4", "hita1"},
                       {"s11", "s10", "hita2"},
                       {"s14", "s13", "hita3"},
                       {"s16", "s15", "hita5"},
                       {"s21", "s20", "hita4"},
                       {"s18", "bg1", "raymirror"}},
            .goals =
                {
                    take(Matchboxes, "s1"),
                    tapOn(Matchboxes, "matchbox1", matchboxOpen(1)),
                    tapOn(Matchboxes, "matchbox2", matchboxOpen(2)),
                    tapOn(Matchboxes, "matchbox3", matchboxOpen(3)),
                    tapOn(Matchboxes, "matchbox4", matchboxOpen(4)),
                    take(Match, Matchboxes),
                    useOn(Match, "s2", 1, candleLit),
                    take(Book, "s3"),
                    tapOn(Book, "book1", bookOpen),
                    take(PenCase, Book),
                    tapOn(PenCase, "pen1", penCaseOpen),
                    tapOn(PenCase, "pen2", penLifted),
                    take(CluePaper, PenCase),
                    tapOn(CluePaper, "clues", clueUnfolded),
                    {emblemCupboardOpen, "s5", turnDials("puzzleb2.z", {3, 4, 1, 2})},
                    take(Flask, "s4"),
                    tapOn(Flask, "flask1", flaskOpen),
                    take(Chart, Flask),
                    take(Needle, "s6"),
                    tapOn(Chart, "chart1", chartUnrolled),
                    useOn(Needle, Chart, 2, needleOnFirstRose),
                    useOn(Needle, Chart, 3, needleOnSecondRose),
                    visit("s7", tableOfBearingsSeen),
                    {wallClockOpen, "s8", setWallClock},
                    take(Map, "s8"),
                    tapOn(Map, "map1", mapUnfolded),
                    {islandCupboardOpen, "s11", turnDials("puzzleb1.z", {1, 3, 2})},
                    take(Magnet, "s10"),
                    take(SandClocks, "s12"),
                    tapOn(SandClocks, "sandclock1", firstSandClockTurned),
                    tapOn(SandClocks, "sandclock2", secondSandClockTurned),
                    take(Sand, SandClocks),
                    useOn(Sand, "s14", 6, clockStopped),
                    useOn(Magnet, "s16", 7, magnetInClock),
                    {magneticClockOpen, "s16", [](Player& player) { player.drag("bigneedle", {onDial(135)}); }},
                    take(Lens, "s15"),
                    take(Prism, "s15"),
                    useOn(Lens, "bg1", 8, lensFitted),
                    useOn(Prism, "s18", 4, prismFitted),
                    take(DoorKey, "s18"),
                    useOn(DoorKey, "s21", 5, doorUnlocked),
                    tapOn("s20", "door1", exitDoorOpen),
                },
            .lentObjects = {Needle}};
}

// Passes the function itself, so building the argument does not call definitionOf(9) while globals
// are still being initialised. The 9 is written here and in shop(), and the two must agree.
const Registration registration(9, shop);

} // namespace
} // namespace tallowby::test
