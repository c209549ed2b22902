#include "tests/walkthroughs/fetched_room.hpp"
#include "tests/walkthroughs/player.hpp"

namespace tallowby::test {
namespace {

enum Object { Rag = 1, OilCan };

Walkthrough lampRoom() {
    return {.room = fetchedDefinitionOf(17),
            .goals = {
                take(Rag, "locker"),
                useOn(Rag, "pane", 1, Flag{"wiped"}),
                setDials("locker", "flagLock", {4, 6, 3, 5}, Flag{"lockerOpen"}),
                take(OilCan, "locker"),
                useOn(OilCan, "lamp", 2, Flag{"lit"}),
                setDials("door", "ringLock", {3, 5, 2, 4}, Flag{"doorOpen"}),
            }};
}

const Registration registration(17, lampRoom);

} // namespace
} // namespace tallowby::test
