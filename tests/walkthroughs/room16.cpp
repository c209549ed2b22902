/*
 * Lists the goals that win room 16, with its objects' numbers looked up by name, and enters the
 * list in the shared map through a static object.
 */
#include "tests/walkthroughs/fetched_room.hpp"
#include "tests/walkthroughs/player.hpp"

namespace tallowby::test {
namespace {

/// By way of the bag, which shows the picture that the tiles make.
Goal sortMill(int bag) {
    const Goal sort = sortTiles("hatch", "millTiles", inOrder(12), Flag{"hatchOpen"});
    // The goal's place is the bag, yet the tiles are at the hatch, so the act goes there itself
    // before it sorts. The test is still that of the inner sort.
    return {sort.done, bag, [sort](Player& player) {
                player.goTo(sort.place);
                sort.act(player);
            }};
}

Walkthrough bakery() {
    const int bag = fetchedObject(16, "bag");
    const int mitt = fetchedObject(16, "mitt");
    const int tile = fetchedObject(16, "tile");
    const int key = fetchedObject(16, "key");
    return {.room = fetchedDefinitionOf(16),
            .goals = {
                take(mitt, "shelves"),
                useOn(mitt, "oven", 1, Flag{"ovenOpen"}),
                setDials("bin", "binLock", {4, 6, 2, 5}, Flag{"binOpen"}),
                take(bag, "bin"),
                take(tile, "bin"),
                useOn(tile, "hatch", 2, Flag{"tileFitted"}),
                sortMill(bag),
                take(key, "hatch"),
                useOn(key, "door", 3, Flag{"doorOpen"}),
            }};
}

const Registration registration(16, bakery);

} // namespace
} // namespace tallowby::test
