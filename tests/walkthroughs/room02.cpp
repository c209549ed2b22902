/*
 * Lists the goals that win room 2 and supplies acts for the three puzzles that plain taps and
 * dials do not cover: dragging wagons, laying track and setting signals. The player goes to a
 * goal's place, runs its act and checks its test before moving on. Papers are looked at before the
 * puzzles that depend on them, and tools are taken before the goals that use them, so moving an
 * entry can leave a later one impossible.
 */
#include "rooms/registry.hpp"
#include "rooms/room02/objects.hpp"
#include "tests/walkthroughs/player.hpp"

namespace tallowby::test {
namespace {

using namespace rooms::room02;
using display::numbered;
using engine::cl;
using engine::open;
using engine::use;

// Uses at least, not equal, because the case moves on through later frames. At frame 6 the earlier
// goal for frame 3 still counts as met.
Done caseReaches(int frame) {
    return [=](Player& player) { return player.frame("panel5.objj") >= frame; };
}

// These two puzzles are dead for as long as they are on show if their paper was read too late.

void shuntWagons(Player& player) {
    // Coming back to the view gives the puzzle a new start now that its paper has been read.
    player.reenter();
    // Wagon n goes to the centre of target n, so sol3.s1 ends on sol3.hitt1 and so on up to 4.
    for (int n = 1; n <= 4; ++n)
        player.drag(numbered("sol3.s", n), {player.clip(numbered("sol3.hitt", n)).bounds().centre()});
}

void layTrack(Player& player) {
    player.reenter();
    // Maps a cell to the frame it must show, so sol2.s7 is turned until it shows frame 8. Cells
    // that are not listed are left alone, and the map visits the others in rising order.
    for (const auto& [cell, frame] :
         std::map<int, int>{{7, 8}, {8, 5}, {9, 2}, {12, 9}, {13, 6}, {14, 3}, {17, 10}, {18, 7}, {19, 4}})
        player.turnTo(numbered("sol2.s", cell), frame);
}

// Taps each button at most once. A button out of reach is skipped, because tap would wait a few
// seconds for it and then throw.
void setSignals(Player& player) {
    player.wait(100ms);
    for (const char* button : {"sol4.s1", "sol4.ss2", "sol4.s3", "sol4.ss4"})
        if (player.driver.reach(button))
            player.tap(button);
}

// Some tests allow for things that do not last. The visit to zoom17 tests the current view, which
// changes as soon as the player leaves, so signalsSet also satisfies it and keeps the goal met
// from then on. The four corner plates are one object used on targets 3 to 6, each with its own
// flag. Fuses are also one object, used on target 9 again and again until fuseIn(4) holds. The
// dispatch case is opened in stages, to frames 3, 6 and 12, with a tool or key used before each
// stage.
Walkthrough signalBox() {
    return {
        .room = rooms::definitionOf(2),
        .routes = {{"zoom3", "zoom2", "place1.zss1"},
                   {"zoom7", "zoom5", "zss1"},
                   {"zoom10", "zoom5", "zss2"},
                   {"zoom13", "zoom5", "zss3"},
                   {"zoom6", "zoom7", "zss1"},
                   {"zoom8", "zoom7", "zss3"},
                   {"zoom17", "zoom15", "place8.zss1"},
                   {"zoom26", "zoom24", "zss1"}},
        .goals =
            {
                take(DeskKey, "zoom1"),
                take(FuseCrate, "zoom5"),
                tapOn("zoom12", "think12", plateTaken(12)),
                tapOn("zoom12", "think13", plateTaken(13)),
                tapOn("zoom12", "think14", plateTaken(14)),
                tapOn("zoom12", "think15", plateTaken(15)),
                useOn(DeskKey, "zoom2", 1, deskUnlocked),
                tapOn("zoom2", "place1.zs1", deskLidUp),
                visit("zoom3", registerRead),
                setDials("zoom6", "sol1", {3, 5, 6, 1, 3, 6, 5, 6}, trainsLockerOpen),
                take(CarriageKey, "zoom7"),
                useOn(CarriageKey, "zoom8", 2, socketLockerUnlocked),
                take(ShuntingOrder, "zoom8"),
                take(Screwdriver, "zoom8"),
                tapOn(ShuntingOrder, "zs1", lookIs(ShuntingOrder, 2)),
                {sidingsLockerOpen, "zoom10", shuntWagons},
                take(TrackPlan, "zoom5"),
                take(DispatchCase, "zoom5"),
                tapOn(TrackPlan, "zs1", lookIs(TrackPlan, 2)),
                useOn(CornerPlates, "zoom13", 3, plateFitted(1)),
                useOn(CornerPlates, "zoom13", 4, plateFitted(2)),
                useOn(CornerPlates, "zoom13", 5, plateFitted(3)),
                useOn(CornerPlates, "zoom13", 6, plateFitted(4)),
                {diagramLockerOpen, "zoom13", layTrack},
                take(Mitten, "zoom5"),
                take(Crowbar, "zoom5", "cu4.thing14"),
                take(IceScraper, Mitten),
                useOn(IceScraper, "zoom15", 8, paneScraped),
                visit("zoom17",
                      [](Player& player) { return player.status().view == "zoom17" || player.has(signalsSet); }),
                useOn(Crowbar, FuseCrate, 17, crateOpened),
                tapOn(FuseCrate, "panel1.objj.thing13", fuseTaken(13)),
                tapOn(FuseCrate, "panel1.objj.thing14", fuseTaken(14)),
                tapOn(FuseCrate, "panel1.objj.thing15", fuseTaken(15)),
                tapOn(FuseCrate, "panel1.objj.thing16", fuseTaken(16)),
                repeatedly(useOn(Fuses, "zoom26", 9, fuseIn(4))),
                {signalsSet, "zoom26", setSignals},
                take(Tablet, "zoom26"),
                take(Cutters, "zoom26"),
                useOn(Tablet, "zoom27", 15, tabletIn),
                take(KeyToken, "zoom27"),
                useOn(Cutters, DispatchCase, 18, caseWireCut),
                tapOn(DispatchCase, "zss4", caseReaches(3)),
                useOn(Screwdriver, DispatchCase, 19, casePlateUnscrewed),
                tapOn(DispatchCase, "zss4", caseReaches(6)),
                useOn(KeyToken, DispatchCase, 20, clampUnlocked),
                tapOn(DispatchCase, "zss4", caseReaches(12)),
                take(Crank, DispatchCase, "panel5.objj.thing13"),
                useOn(Crank, "zoom29", 16, crankFitted),
                tapOn("zoom29", "place16.zss1", [](Player& player) { return player.frame("place16") == 11; }),
            },
        .densePuzzles = {"obj1"}};
}

const Registration registration(2, signalBox);

} // namespace
} // namespace tallowby::test
