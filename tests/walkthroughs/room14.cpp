#include "rooms/registry.hpp"
#include "rooms/room14/objects.hpp"
#include "tests/walkthroughs/player.hpp"

namespace tallowby::test {
namespace {

using namespace rooms::room14;
using display::numbered;
using engine::cl;
using engine::open;
using engine::use;

Goal takePiece(const char* view, const char* family, int number) {
    return tapOn(view, numbered("thing", number), Flag{numbered(family, number)});
}

/// The instance is missing from the wall only for as long as the player stays there.
Done backInSight(const char* wall, const char* path) {
    return [=](Player& player) { return player.status().view != wall || player.clip(path).visible(); };
}

Goal fitReel(int spindle) {
    return {open(10 + spindle), "zoom22", [spindle](Player& player) {
                player.tap(numbered("puz.s", spindle));
                player.useOn(player.holds(TopReel)      ? TopReel
                             : player.holds(MiddleReel) ? MiddleReel
                                                        : BottomReel,
                             numbered("puz.ss", spindle));
            }};
}

Goal followSwallows(const char* view, const std::string& puzzle, Flag solved) {
    return {std::move(solved), view, [puzzle](Player& player) {
                player.reenter();
                int dial = 0;
                for (const int presses : {3, 1, 0, 2}) {
                    ++dial;
                    for (int press = 0; press < presses; ++press)
                        player.tap(puzzle + numbered(".s", dial));
                }
            }};
}

void spellWords(Player& player) {
    const std::vector<std::vector<int>> words{{2, 3, 4, 5, 1, 1, 1, 1, 1},
                                              {1, 13, 12, 11, 10, 1, 1, 1, 1},
                                              {1, 1, 8, 1, 1, 1, 9, 7, 6},
                                              {1, 1, 16, 1, 1, 14, 15, 17, 1}};
    player.reenter();
    for (const std::vector<int>& word : words) {
        player.wait(350ms);
        int tile = 0;
        for (const int look : word)
            player.turnTo(numbered("puzz6.s", ++tile), look);
        player.onLook(player);
    }
}

Walkthrough booth() {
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
                useOn(Fuses, "zoom5", 1, use(1)),
                useOn(Fuses, "zoom5", 2, use(2)),
                useOn(Fuses, "zoom5", 3, use(3)),
                useOn(Fuses, "zoom5", 4, use(4)),
                tapOn("bg1", "li1.zs7", open(7)),
                tapOn("bg1", "li2.zs7", open(8)),
                tapOn("bg1", "li3.zs7", open(9)),
                tapOn("bg1", "li4.zs7", open(10)),
                tapOn("bg1", "next1", backInSight("bg1", "hit3")),
                take(Screwdriver, "zoom6"),
                useOn(Screwdriver, "zoom8", 5, use(5)),
                tapOn("zoom8", "zs4", open(5)),
                take(DrawerKey, "zoom8"),
                useOn(DrawerKey, "zoom9", 6, use(6)),
                take(Programme, "zoom9"),
                tapOn(Programme, "zs3", lookIs(Programme, 2)),
                setDials("zoom15", "puzz1", {2, 1, 3, 4}, open(1)),
                take(LockerKey, "zoom14"),
                useOn(LockerKey, "zoom3", 17, use(17)),
                tapOn("zoom3", "zs25", backInSight("zoom3", "next2")),
                take(LockerValve, "zoom3"),
                take(TopReel, "zoom17"),
                take(MiddleReel, "zoom17"),
                take(BottomReel, "zoom17"),
                visit("zoom19", cl(2)),
                fitReel(1),
                fitReel(2),
                fitReel(3),
                take(FilmCan, "zoom20"),
                tapOn(FilmCan, "zs1", lookIs(FilmCan, 2)),
                take(CannedValve, FilmCan),
                visit("zoom28", cl(4)),
                followSwallows("zoom29", "puzz5", open(16)),
                take(AmplifierValve, "zoom30"),
                visit("zoom36", cl(1)),
                useOn(LockerValve, "zoom32", 7, use(7)),
                useOn(AmplifierValve, "zoom32", 7, use(8)),
                useOn(CannedValve, "zoom32", 7, use(9)),
                {open(24), "zoom32", spellWords},
                take(TicketWallet, "zoom32"),
                tapOn(TicketWallet, "zs2", lookIs(TicketWallet, 2)),
                setDials("zoom39", "puzz2", {4, 2, 1, 3}, open(2)),

                // The peep show, which the way out does not need.
                followSwallows("zoom28", "puzz7", open(26)),
                setDials("zoom42", "puzz3", {6, 4, 2, 5}, open(3)),
                takePiece("zoom41", "gg", 12),
                takePiece("zoom41", "gg", 13),
                takePiece("zoom41", "gg", 14),
                takePiece("zoom41", "gg", 15),
                repeatedly(useOn(Tokens, "zoom40", 11, use(14))),

                take(ExitKey, "zoom38"),
                useOn(ExitKey, "zoom43", 16, use(16)),
                tapOn("zoom43", "zs5", open(6)),
            }};
}

const Registration registration(14, booth);

} // namespace
} // namespace tallowby::test
