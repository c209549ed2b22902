/*
 * Scripts a full solution of room 14 as ordered goals, including a side puzzle that the exit does
 * not depend on. Small builders make the repeated kinds of goal: picking up numbered pieces,
 * fitting reels and pressing dials a set number of times. The goals collect fuses, reels and
 * valves first and fit them afterwards. The longest action spells several words in turn and
 * reports each one through onLook().
 */
#include "rooms/registry.hpp"
#include "rooms/room14/objects.hpp"
#include "rooms/room14/puzzles.hpp"
#include "tests/walkthroughs/player.hpp"

namespace tallowby::test {
namespace {

using namespace rooms::room14;
using display::numbered;

// The number names the clip, while family and number together name the flag. Both "g" and "gg"
// have a piece 14, so thing14 in zoom4 sets its goal on g14 and thing14 in zoom41 on gg14.
Goal takePiece(const char* view, const char* family, int number) {
    return tapOn(view, numbered("thing", number), Flag{numbered(family, number)});
}

/// The instance is missing from the wall only for as long as the player stays there.
Done backInSight(const char* wall, const char* path) {
    // Leaving the wall meets the condition by itself. The clip is looked up only while the player
    // is on that wall, because the view is compared first.
    return [=](Player& player) { return player.status().view != wall || player.clip(path).visible(); };
}

// Fills a given spindle with whichever reel comes first among those held: top, then middle, then
// bottom. BottomReel is the fallback and is not checked, so the three reels are taken before the
// first of these goals. If a placed reel is no longer held, fitReel(1), fitReel(2) and fitReel(3)
// use them in that order.
Goal fitReel(int spindle) {
    return {spindleFilled(spindle), "zoom22", [spindle](Player& player) {
                player.tap(numbered("puz.s", spindle));
                player.useOn(player.holds(TopReel)      ? TopReel
                             : player.holds(MiddleReel) ? MiddleReel
                                                        : BottomReel,
                             numbered("puz.ss", spindle));
            }};
}

// Works by counting presses, not by aiming at a frame, so the result depends on where the dials
// stand after reenter(). The puzzle name is captured by copy because the parameter is only a
// reference.
Goal followSwallows(const char* view, const std::string& puzzle, Flag solved) {
    return {std::move(solved), view, [puzzle](Player& player) {
                player.reenter();
                int dial = 0;
                for (const int presses : {3, 1, 0, 2}) {
                    // Counted even when there is nothing to press, so the zero skips s3 and the
                    // last two presses land on s4.
                    ++dial;
                    for (int press = 0; press < presses; ++press)
                        player.tap(puzzle + numbered(".s", dial));
                }
            }};
}

// Sets all nine tiles anew for each of four words. Every look from 2 to 17 appears exactly once in
// the table, four to a word, and the remaining places hold 1. Each row needs nine entries, since a
// tile without one would keep its look from the word before.
void spellWords(Player& player) {
    const std::vector<std::vector<int>> words{{2, 3, 4, 5, 1, 1, 1, 1, 1},
                                              {1, 13, 12, 11, 10, 1, 1, 1, 1},
                                              {1, 1, 8, 1, 1, 1, 9, 7, 6},
                                              {1, 1, 16, 1, 1, 14, 15, 17, 1}};
    player.reenter();
    for (const std::vector<int>& word : words) {
        // The pause comes before each word, the first included.
        player.wait(350ms);
        int tile = 0;
        for (const int look : word)
            player.turnTo(numbered("puzz6.s", ++tile), look);
        // Called once per word, after its last tile is set and before the next word replaces it.
        player.onLook(player);
    }
}

Walkthrough booth() {
    // The views bg1 and zoom3 are listed in both directions, with next1 for one and next2 for the
    // other. All three valves go to the same target 7, and only the flags valveIn(1) to valveIn(3)
    // tell those goals apart. The four tokens are covered by a single repeated goal that ends at
    // tokenSpent(4).
    return {.room = rooms::definitionOf(14),
            .routes = {{"zoom3", "bg1", "next1"},
                       {"bg1", "zoom3", "next2"},
                       {"zoom15", "zoom14", "zss4"},
                       {"zoom17", "zoom3", "zss3"},
                       {"zoom20", "zoom3", "zss1"},
                       {"zoom22", "zoom20", "zss51"},
                       {"zoom30", "bg1", "hit8"},
                       {"zoom39", "zoom38", "zss5"},
                       {"zoom41", "zoom3", "zss2"},
                       {"zoom42", "zoom41", "zss6"}},
            .goals = {
                takePiece("zoom4", "g", 14),
                takePiece("zoom4", "g", 15),
                takePiece("zoom4", "g", 16),
                takePiece("zoom4", "g", 17),
                useOn(Fuses, "zoom5", 1, fuseIn(1)),
                useOn(Fuses, "zoom5", 2, fuseIn(2)),
                useOn(Fuses, "zoom5", 3, fuseIn(3)),
                useOn(Fuses, "zoom5", 4, fuseIn(4)),
                tapOn("bg1", "li1.zs7", lampLit(1)),
                tapOn("bg1", "li2.zs7", lampLit(2)),
                tapOn("bg1", "li3.zs7", lampLit(3)),
                tapOn("bg1", "li4.zs7", lampLit(4)),
                tapOn("bg1", "next1", backInSight("bg1", "hit3")),
                take(Screwdriver, "zoom6"),
                useOn(Screwdriver, "zoom8", 5, ventUnscrewed),
                tapOn("zoom8", "zs4", ventOpen),
                take(DrawerKey, "zoom8"),
                useOn(DrawerKey, "zoom9", 6, drawerUnlocked),
                take(Programme, "zoom9"),
                tapOn(Programme, "zs3", lookIs(Programme, 2)),
                setDials("zoom15", "puzz1", {2, 1, 3, 4}, keyCabinetOpen),
                take(LockerKey, "zoom14"),
                useOn(LockerKey, "zoom3", 17, lockerUnlocked),
                tapOn("zoom3", "zs25", backInSight("zoom3", "next2")),
                take(LockerValve, "zoom3"),
                take(TopReel, "zoom17"),
                take(MiddleReel, "zoom17"),
                take(BottomReel, "zoom17"),
                visit("zoom19", reelNoticeSeen),
                fitReel(1),
                fitReel(2),
                fitReel(3),
                take(FilmCan, "zoom20"),
                tapOn(FilmCan, "zs1", lookIs(FilmCan, 2)),
                take(CannedValve, FilmCan),
                visit("zoom28", lightBoxSeen),
                followSwallows("zoom29", "puzz5", amplifierOpen),
                take(AmplifierValve, "zoom30"),
                visit("zoom36", signChartSeen),
                useOn(LockerValve, "zoom32", 7, valveIn(1)),
                useOn(AmplifierValve, "zoom32", 7, valveIn(2)),
                useOn(CannedValve, "zoom32", 7, valveIn(3)),
                {signSpelt, "zoom32", spellWords},
                take(TicketWallet, "zoom32"),
                tapOn(TicketWallet, "zs2", lookIs(TicketWallet, 2)),
                setDials("zoom39", "puzz2", {4, 2, 1, 3}, safeOpen),

                // The peep show, which the way out does not need.
                followSwallows("zoom28", "puzz7", lightBoxLit),
                setDials("zoom42", "puzz3", {6, 4, 2, 5}, tokenCupboardOpen),
                takePiece("zoom41", "gg", 12),
                takePiece("zoom41", "gg", 13),
                takePiece("zoom41", "gg", 14),
                takePiece("zoom41", "gg", 15),
                repeatedly(useOn(Tokens, "zoom40", 11, tokenSpent(4))),

                take(ExitKey, "zoom38"),
                useOn(ExitKey, "zoom43", 16, exitUnlocked),
                tapOn("zoom43", "zs5", exitOpen),
            }};
}

// Only the function is handed over here, and the room number has to match the one inside booth().
const Registration registration(14, booth);

} // namespace
} // namespace tallowby::test
