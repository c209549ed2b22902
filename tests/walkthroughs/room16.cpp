#include "tests/walkthroughs/fetched_room.hpp"
#include "tests/walkthroughs/player.hpp"

namespace tallowby::test {
namespace {

/// In the order of content/room16/room.json.
enum Object { Bag = 1, Mitt, Tile, Key };

/// By way of the bag, which shows the picture that the tiles make.
Goal sortMill() {
    const Goal sort = sortTiles("hatch", "millTiles", inOrder(12), Flag{"hatchOpen"});
    return {sort.done, Bag, [sort](Player& player) {
                player.goTo(sort.place);
                sort.act(player);
            }};
}

Walkthrough bakery() {
    return {.room = fetchedDefinitionOf(16),
            .goals = {
                take(Mitt, "shelves"),
                useOn(Mitt, "oven", 1, Flag{"ovenOpen"}),
                setDials("bin", "binLock", {4, 6, 2, 5}, Flag{"binOpen"}),
                take(Bag, "bin"),
                take(Tile, "bin"),
                useOn(Tile, "hatch", 2, Flag{"tileFitted"}),
                sortMill(),
                take(Key, "hatch"),
                useOn(Key, "door", 3, Flag{"doorOpen"}),
            }};
}

const Registration registration(16, bakery);

} // namespace
} // namespace tallowby::test
