#include "tests/walkthroughs/fetched_room.hpp"
#include "tests/walkthroughs/player.hpp"

namespace tallowby::test {
namespace {

enum Object { Pestle = 1, Prescription, Weight };

Walkthrough apothecary() {
    return {.room = fetchedDefinitionOf(19),
            .goals = {
                take(Pestle, "jars"),
                useOn(Pestle, "mortar", 1, Flag{"crushed"}),
                take(Prescription, "mortar"),
                tapOn(Prescription, "fold", Flag{"read"}),
                setDials("cabinet", "herbLock", {8, 3, 6}, Flag{"cabinetOpen"}),
                take(Weight, "cabinet"),
                useOn(Weight, "scales", 2, Flag{"weighed"}),
                setDials("door", "bottleLock", {2, 4, 1, 3}, Flag{"doorOpen"}),
            }};
}

const Registration registration(19, apothecary);

} // namespace
} // namespace tallowby::test
