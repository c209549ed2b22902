/*
 * Scripts a full solution of room 11, with helper actions for puzzles that take more than one tap
 * or use. Needle puzzles go through pointHand(), which works from the pivot that the clip reports.
 * Some actions start at one place and finish in another view, because they show the player the
 * clue before the answer is entered. The goals in schoolroom() tie these actions to flags and keep
 * each object ahead of its use.
 */
#include "rooms/registry.hpp"
#include "rooms/room11/objects.hpp"
#include "tests/walkthroughs/player.hpp"

#include <cmath>

namespace tallowby::test {
namespace {

using namespace rooms::room11;
using display::numbered;

// Drags the hand to a point 120 units from the puzzle clip's own position, so no pivot is written
// down here. For a bearing of -30 the point is about 104 to the right in x and 60 less in y.
void pointHand(Player& player, const std::string& puzzle, const std::string& hand, double bearing) {
    const display::Point pivot = player.clip(puzzle).position();
    const double angle = display::radians(bearing);
    player.drag(puzzle + "." + hand, {{pivot.x + 120 * std::cos(angle), pivot.y + 120 * std::sin(angle)}});
}

void setClock(Player& player) {
    player.reenter();
    pointHand(player, "clock", "bigneedle", -30);
    pointHand(player, "clock", "smallneedle", -120);
}

/// Three triangles, seven circles and five squares, on dials of eight.
void setNeedles(Player& player) {
    // One step on a dial of eight is 45 degrees, and taking off 90 makes step 0 point towards
    // smaller y. The counts 3, 7 and 5 become bearings of 45, 225 and 135.
    pointHand(player, "f1", "bigneedle", 3 * 45 - 90);
    pointHand(player, "f2", "bigneedle", 7 * 45 - 90);
    pointHand(player, "f3", "bigneedle", 5 * 45 - 90);
}

// Builds the goal of reading by one given candle. The action copes with whatever candles are held
// or lit when it starts, so the three goals made from it can follow one another.
Goal readStandBy(int candle) {
    const auto act = [candle](Player& player) {
        player.reenter();
        // Candles flagged as held are dealt with first, before the loop below begins its own pairs
        // of taps.
        for (int other = 1; other <= 3; ++other)
            if (player.has({numbered("held", other)}))
                player.tap(numbered("candle", other));
        // Each other lit candle is tapped and then the wanted one. For candle 1 with 2 and 3 both
        // lit, the taps are 2, 1, 3, 1. With no other candle lit, nothing is tapped here.
        for (int other = 1; other <= 3; ++other) {
            if (other != candle && player.has(candleLit(other))) {
                player.tap(numbered("candle", other));
                player.tap(numbered("candle", candle));
            }
        }
        player.tap("stand_hit");
    };
    return {readBy(candle), "z10", act};
}

// The goal places the player at z5, but the action goes through z6 and then z8, where the needles
// are set.
void readLesson(Player& player) {
    player.goTo("z6");
    player.goTo("z8");
    setNeedles(player);
}

/// Looks at the back of a paper on the way to the puzzle that it explains.
Act afterTurningOver(std::string corner, const char* view, Act solve) {
    return [=](Player& player) {
        // A corner that cannot be reached is skipped, and the action still goes on to the puzzle.
        if (player.driver.reach(corner))
            player.tap(corner);
        player.goTo(view);
        solve(player);
    };
}

Walkthrough schoolroom() {
    // The green, red and yellow bulbs come from three different places, and all are fitted at z5
    // before readLesson() runs.
    return {.room = rooms::definitionOf(11),
            .routes = {{"z6", "z5", "color_hit"},
                       {"z8", "z7", "color_hit1"},
                       {"z14", "z13", "pzhit2"},
                       {"z15", "z16", "dr_hiht"},
                       {"z17", "z2", "pzhit3"}},
            .goals = {
                take(PencilTin, "z1"),
                take(Crayon, "z1"),
                take(Timetable, "z1"),
                take(TuckBox, "z9"),
                take(Cone, "z3"),
                take(DrawerKey, PencilTin),
                useOn(DrawerKey, "z2", 1, firstDrawerUnlocked),
                take(GreenBulb, "z2"),
                tapOn(Timetable, "paper_hit", timetableUnfolded),
                useOn(Crayon, Timetable, 2, timetableRubbed),
                {clockSet, Timetable, afterTurningOver("paper_hit1", "z4", setClock)},
                take(YellowBulb, "z4"),
                tapOn(Cone, "cone_hit", coneOpen),
                take(RedBulb, Cone),
                useOn(GreenBulb, "z5", 3, greenBulbIn),
                useOn(RedBulb, "z5", 4, redBulbIn),
                useOn(YellowBulb, "z5", 5, yellowBulbIn),
                {dialsSet, "z5", readLesson},
                take(Pointer, "z7"),
                tapOn(Pointer, "mstick_hit", pointerMovedTwice),
                take(Pin, Pointer),
                useOn(Pin, TuckBox, 6, tuckBoxOpen),
                take(Match, TuckBox),
                useOn(Match, "z10", 8, usedUp(Match)),
                readStandBy(1),
                readStandBy(2),
                readStandBy(3),
                {lockOpen, "z17", turnDials("puzzles3.n", {4, 6, 8})},
                take(Flask, "z2"),
                tapOn(Flask, "flask_hit", flaskOpen),
                take(Map, Flask),
                tapOn(Map, "paper_hit3", mapUnrolled),
                {globeOpen, Map,
                 afterTurningOver("paper_hit4", "z14", turnDials("worldmc.w", {5, 4, 3, 2, 1, 8, 7, 6}))},
                take(PocketGlobe, "z14"),
                tapOn(PocketGlobe, "wrd_hit", pocketGlobeOpen),
                take(DoorKey, PocketGlobe),
                useOn(DoorKey, "z15", 7, doorUnlocked),
                tapOn("z18", "dr_hiht1", completed()),
            }};
}

const Registration registration(11, schoolroom);

} // namespace
} // namespace tallowby::test
