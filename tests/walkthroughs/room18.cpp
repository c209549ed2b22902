/*
 * Lists the goals that win room 18 and enters them in the shared map.
 */
#include "tests/walkthroughs/fetched_room.hpp"
#include "tests/walkthroughs/player.hpp"

namespace tallowby::test {
namespace {

// The scenery is sorted to read 1 to 9 before the crank is taken from the same flat.
Walkthrough wings() {
    const int crank = fetchedObject(18, "crank");
    return {.room = fetchedDefinitionOf(18),
            .goals = {
                sortTiles("flat", "scenery", inOrder(9), Flag{"sorted"}),
                take(crank, "flat"),
                useOn(crank, "winch", 1, Flag{"wound"}),
                setDials("door", "puppetLock", {3, 1, 4, 2}, Flag{"doorOpen"}),
            }};
}

const Registration registration(18, wings);

} // namespace
} // namespace tallowby::test
