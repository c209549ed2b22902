/*
 * Lists the goals that win room 19 and enters them in the shared map through a static object.
 */
#include "tests/walkthroughs/fetched_room.hpp"
#include "tests/walkthroughs/player.hpp"

namespace tallowby::test {
namespace {

// The prescription's number also serves as a place: its fold is tapped in that object's own panel,
// one tap per attempt, until the flag "read" is set.
Walkthrough apothecary() {
    const int pestle = fetchedObject(19, "pestle");
    const int prescription = fetchedObject(19, "prescription");
    const int weight = fetchedObject(19, "weight");
    return {.room = fetchedDefinitionOf(19),
            .goals = {
                take(pestle, "jars"),
                useOn(pestle, "mortar", 1, Flag{"crushed"}),
                take(prescription, "mortar"),
                tapOn(prescription, "fold", Flag{"read"}),
                setDials("cabinet", "herbLock", {8, 3, 6}, Flag{"cabinetOpen"}),
                take(weight, "cabinet"),
                useOn(weight, "scales", 2, Flag{"weighed"}),
                setDials("door", "bottleLock", {2, 4, 1, 3}, Flag{"doorOpen"}),
            }};
}

const Registration registration(19, apothecary);

} // namespace
} // namespace tallowby::test
