/*
 * Lists the goals that win room 3, from the tool roll to the scale that opens the door. Most goals
 * are a single take, use or tap, and the functions above the list handle the card that may vanish,
 * the lock that needs two papers seen first, the studs and the weighing. Several objects lie
 * inside others, so a container is opened, emptied and put away before the player goes on.
 */
#include "rooms/registry.hpp"
#include "rooms/room03/objects.hpp"
#include "tests/walkthroughs/player.hpp"

namespace tallowby::test {
namespace {

using namespace rooms::room03;
using engine::open;
using engine::pv;
using engine::use;

/// The strongbox can be opened without reading the card, and takes it away.
bool cardIsReadOrGone(Player& player) {
    // Not holding the card is enough, which is also true before it has been picked up. The goal
    // therefore has to come after the one that takes MakersCard.
    return lookIs(MakersCard, 2).holds(player) || !player.holds(MakersCard);
}

// Runs after the player has arrived at zoom11. It then opens the waybill, and only after that goes
// to the dials, so both have been on show before the lock is tried.
void readChartAndDial(Player& player) {
    // Built only for its place and act. The act is called directly and not through achieve, so the
    // goal being pursued remains the outer one.
    const Goal lock = setDials("zoom12", "soll1", {4, 8, 6, 5}, innerCupboardOpen);
    player.goTo(Waybill);
    player.goTo(lock.place);
    lock.act(player);
}

// The screwdriver is selected once, after the view has been started afresh, and all four taps rely
// on that selection.
void turnStuds(Player& player) {
    player.reenter();
    player.select(Screwdriver);
    for (int stud = 1; stud <= 4; ++stud)
        player.tap(display::numbered("soll6.s", stud));
}

// Presses 5, 3, 2 and 4 times, 14 presses in all, with a pause after each group. Without the
// pauses the scale would get one unbroken run of presses with nothing to mark where a group ends.
// Starting afresh keeps earlier presses out of the count.
void weighOut(Player& player) {
    player.reenter();
    for (const int ounces : {5, 3, 2, 4}) {
        for (int press = 0; press < ounces; ++press)
            player.tap("soll5.s1");
        player.wait(200ms);
    }
}

// All four inlays go on target 11 of zoom20, so a test on the target could not tell them apart,
// and each goal asks whether its own inlay is used up. The three teas share target 1 of the tray
// in the same way but have a flag each. The scroll, the tea cloth and the weighing slip are turned
// just ahead of the puzzle that follows each of them.
Walkthrough tastingRoom() {
    return {.room = rooms::definitionOf(3),
            .routes = {{"zoom5", "zoom6", "zss1"},
                       {"zoom11", "zoom10", "place10.zss1"},
                       {"zoom12", "zoom6", "place8.zss1"},
                       {"zoom21", "zoom20", "box.zss1"}},
            .goals =
                {
                    tapOn("zoom3", "zss36", chestLidLifted),
                    take(ToolRoll, "zoom3"),
                    tapOn(ToolRoll, "zssk1", lookIs(ToolRoll, 2)),
                    take(DresserKey, ToolRoll, "objj.thing11"),
                    take(Screwdriver, ToolRoll, "objj.thing13"),
                    take(LeafTea, ToolRoll, "objj.thing16"),
                    putAway(ToolRoll),
                    useOn(Screwdriver, "zoom4", 4, screwOut(1)),
                    useOn(Screwdriver, "zoom4", 5, screwOut(2)),
                    useOn(Screwdriver, "zoom4", 6, screwOut(3)),
                    useOn(Screwdriver, "zoom4", 7, screwOut(4)),
                    take(Waybill, "zoom4"),
                    useOn(DresserKey, "zoom5", 8, dresserUnlocked),
                    take(MakersCard, "zoom6"),
                    take(Tray, "zoom6"),
                    tapOn("zoom17", "zss36", cosyLifted),
                    take(UrnTap, "zoom17"),
                    take(SillInlay, "zoom17"),
                    useOn(UrnTap, "zoom9", 9, urnTapFitted),
                    tapOn("zoom9", "zss36", urnTapTurned),
                    take(ChartKey, "zoom9"),
                    useOn(ChartKey, "zoom10", 10, chartCaseUnlocked),
                    {innerCupboardOpen, "zoom11", readChartAndDial},
                    take(LockDisc, "zoom6"),
                    take(PearlTea, "zoom6"),
                    tapOn(MakersCard, "zs1", cardIsReadOrGone),
                    useOn(LockDisc, "zoom1", 12, discOnStrongbox),
                    {strongboxOpen, "zoom1", turnStuds},
                    take(Scroll, "zoom1"),
                    tapOn(Scroll, "zs1", lookIs(Scroll, 2)),
                    sortTiles("zoom13", "soll2", {7, 1, 4, 8, 2, 5, 6, 3, 9}, tiledCabinetOpen),
                    take(TeaCloth, "zoom13"),
                    take(NeedleTea, "zoom13"),
                    take(CabinetInlay, "zoom13"),
                    take(ShelfInlay, "zoom18"),
                    take(TableInlay, "zoom19"),
                    useOn(CabinetInlay, "zoom20", 11, usedUp(CabinetInlay)),
                    useOn(SillInlay, "zoom20", 11, usedUp(SillInlay)),
                    useOn(ShelfInlay, "zoom20", 11, usedUp(ShelfInlay)),
                    useOn(TableInlay, "zoom20", 11, usedUp(TableInlay)),
                    tapOn(TeaCloth, "zs1", lookIs(TeaCloth, 2)),
                    setDials("zoom21", "soll3", {1, 3, 2, 4}, lacquerCabinetOpen),
                    take(Caddy, "zoom20"),
                    useOn(PearlTea, Tray, 1, pearlsPoured),
                    useOn(NeedleTea, Tray, 1, needlesPoured),
                    useOn(LeafTea, Tray, 1, leavesPoured),
                    setDials("zoom15", "soll4", {1, 4, 3, 2}, caddyOpen),
                    take(WeighingSlip, Caddy),
                    putAway(Caddy),
                    tapOn(WeighingSlip, "zs1", lookIs(WeighingSlip, 2)),
                    {scaleSet, "zoom29", weighOut},
                    // The door opens on the main view, should the player have stepped away from the scale.
                    visit("bg1", completed()),
                },
            .densePuzzles = {"obj1"}};
}

const Registration registration(3, tastingRoom);

} // namespace
} // namespace tallowby::test
