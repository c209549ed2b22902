/*
 * Lists the goals that win room 5, all made from the shared builders, and registers them under its
 * number. The order follows what each object gives access to: food for the fish comes before the
 * cupboard key, which comes before the trowel, and so on to the door key.
 */
#include "rooms/registry.hpp"
#include "rooms/room05/objects.hpp"
#include "tests/walkthroughs/player.hpp"

namespace tallowby::test {
namespace {

using namespace rooms::room05;

// Two objects are taken out of others. The jar's wax is cut and the jar tapped on to look 12
// before the handle is taken from it, and the wallet is opened before the ticket.
Walkthrough study() {
    return {.room = rooms::definitionOf(5),
            .routes = {{"zoom11", "zoom10", "zss1"}, {"zoom17", "zoom15", "zss1"}, {"zoom30", "zoom29", "zss1"}},
            .goals = {
                take(FishFood, "zoom1"),
                useOn(FishFood, "zoom3", 1, fishFed),
                take(CupboardKey, "zoom3"),
                useOn(CupboardKey, "zoom15", 2, leftCupboardUnlocked),
                take(Trowel, "zoom15"),
                useOn(Trowel, "zoom4", 3, fernDug),
                take(Postcard, "zoom4"),
                tapOn(Postcard, "zs1", lookIs(Postcard, 2)),
                sortTiles("zoom11", "so1", inOrder(15), tilePictureWhole),
                take(SealedJar, "zoom10"),
                take(FieldNote, "zoom12"),
                tapOn(FieldNote, "zs1", lookIs(FieldNote, 2)),
                setDials("zoom17", "so2", {4, 1, 7, 10}, rightCupboardOpen),
                take(Knife, "zoom15"),
                useOn(Knife, SealedJar, 6, waxCut),
                tapOn(SealedJar, "zs1", lookIs(SealedJar, 12)),
                take(DrawerHandle, SealedJar),
                useOn(DrawerHandle, "zoom5", 4, handleFitted),
                take(Wallet, "zoom5"),
                tapOn(Wallet, "zs1", lookIs(Wallet, 2)),
                take(Ticket, Wallet),
                tapOn(Ticket, "zs1", lookIs(Ticket, 2)),
                setDials("zoom30", "so3", {6, 8, 5, 5}, chestOpen),
                take(DoorKey, "zoom29"),
                useOn(DoorKey, "zoom31", 5, doorUnlocked),
            }};
}

const Registration registration(5, study);

} // namespace
} // namespace tallowby::test
