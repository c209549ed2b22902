/*
 * Lists the goals that win room 17 and enters them in the shared map through a static object.
 */
#include "tests/walkthroughs/fetched_room.hpp"
#include "tests/walkthroughs/player.hpp"

namespace tallowby::test {
namespace {

// Each object is taken before the goal that uses it, and the locker's dials are set before the oil
// can is taken.
Walkthrough lampRoom() {
    const int rag = fetchedObject(17, "rag");
    const int oilCan = fetchedObject(17, "oilCan");
    return {.room = fetchedDefinitionOf(17),
            .goals = {
                take(rag, "locker"),
                useOn(rag, "pane", 1, Flag{"wiped"}),
                setDials("locker", "flagLock", {4, 6, 3, 5}, Flag{"lockerOpen"}),
                take(oilCan, "locker"),
                useOn(oilCan, "lamp", 2, Flag{"lit"}),
                setDials("door", "ringLock", {3, 5, 2, 4}, Flag{"doorOpen"}),
            }};
}

const Registration registration(17, lampRoom);

} // namespace
} // namespace tallowby::test
