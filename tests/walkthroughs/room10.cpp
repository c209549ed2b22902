#include "rooms/registry.hpp"
#include "rooms/room10/objects.hpp"
#include "tests/walkthroughs/player.hpp"

namespace tallowby::test {
namespace {

using namespace rooms::room10;
using engine::open;
using engine::use;

/// Using the object opens a way, which the player takes at once.
Goal useAndFollow(int object, const char* view, const char* target, const char* way, Flag done) {
    return {std::move(done), view, [=](Player& player) {
                player.useOn(object, target);
                player.tap(way);
            }};
}

Walkthrough cabin() {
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
                    useAndFollow(Magnifier, "zoom22", "hitstobj1", "zss75", use(1)),
                    setDials("zoom4", "sol1i", {13, 1, 18, 19}, open(1)),
                    take(Letter, "zoom3"),
                    setDials("zoom9", "sol2i", {4, 3, 5, 4, 2}, open(2)),
                    take(Jug, "zoom8"),
                    visit("zoom15", open(14)),
                    setDials("zoom13", "sol3i", {4, 6, 3, 10, 2}, open(3)),
                    take(Knife, "zoom11"),
                    useOn(Knife, "zoom19", 3, use(3)),
                    tapOn("zoom19", "place3.thing11", boltTaken(SackBolt)),
                    take(Atlas, "zoom20"),
                    tapOn(Atlas, "zs3", open(6)),
                    sortTiles("zoom22", "earth", {1, 3, 5, 4, 6, 8, 7, 2, 9}, open(5)),
                    take(Meteorite, "zoom23"),
                    tapOn(Meteorite, "zs7", lookIs(Meteorite, 2)),
                    take(WardrobeKey, Meteorite),
                    useOn(WardrobeKey, "zoom24", 4, use(4)),
                    take(Coat, "zoom11"),
                    tapOn(Coat, "zs4", lookIs(Coat, 2)),
                    take(Purse, Coat),
                    tapOn(Purse, "zs5", lookIs(Purse, 4)),
                    tapOn(Purse, "thing12", boltTaken(PurseBolt)),
                    setDials("zoom16", "puz", {2, 3, 1, 4}, open(4)),
                    tapOn("zoom11", "thing10", boltTaken(LockerBolt)),
                    useAndFollow(Jug, "zoom5", "hitstobj2", "zss2", use(2)),
                    take(Chart, "zoom29"),
                    tapOn(Chart, "zs6", open(7)),
                    useOn(Bolts, "zoom28", 5, use(5)),
                    useOn(Bolts, "zoom28", 6, use(6)),
                    useOn(Bolts, "zoom28", 7, use(7)),
                    setDials("zoom28", "lock", {5, 4, 4, 5}, open(10)),
                    tapOn("zoom30", "zss71", completed()),
                },
            .densePuzzles = {"earth"},
            .lentObjects = {Magnifier}};
}

const Registration registration(10, cabin);

} // namespace
} // namespace tallowby::test
