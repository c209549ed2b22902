#include "tests/walkthroughs/fetched_room.hpp"
#include "tests/walkthroughs/player.hpp"

namespace tallowby::test {
namespace {

enum Object { Crank = 1 };

Walkthrough wings() {
    return {.room = fetchedDefinitionOf(18),
            .goals = {
                sortTiles("flat", "scenery", inOrder(9), Flag{"sorted"}),
                take(Crank, "flat"),
                useOn(Crank, "winch", 1, Flag{"wound"}),
                setDials("door", "puppetLock", {3, 1, 4, 2}, Flag{"doorOpen"}),
            }};
}

const Registration registration(18, wings);

} // namespace
} // namespace tallowby::test
