/*
 * Lists the goals that win room 4 and registers them under its number. No puzzle here needs an act
 * of its own, so the whole walkthrough is made from the shared goal builders. It runs as one
 * chain, in which a key or card from one cabinet comes before the lock that follows, down to the
 * door lock and the last visit to the main view.
 */
#include "rooms/registry.hpp"
#include "rooms/room04/objects.hpp"
#include "tests/walkthroughs/player.hpp"

namespace tallowby::test {
namespace {

using namespace rooms::room04;

// The cassette is opened in two stages, to look 3 and, once unscrewed, to look 7. Its goals use
// lookReached and not lookIs, because the cassette moves past 3 and the first goal must still
// count as met. The switch handle has to be fitted before the transmitter can be turned on, and
// the television is switched on before it is tuned.
Walkthrough booth() {
    return {.room = rooms::definitionOf(4),
            .routes = {{"zoom5", "zoom6", "zss1"},
                       {"zoom9", "zoom7", "zss1"},
                       {"zoom15", "zoom14", "zss1"},
                       {"zoom19", "zoom18", "tv.zss1"},
                       {"zoom22", "zoom21", "zss1"},
                       {"zoom25", "zoom17", "zss1"}},
            .goals = {
                take(DrawerKey, "zoom1"),
                useOn(DrawerKey, "zoom3", 2, drawerUnlocked),
                take(WeatherCard, "zoom3"),
                tapOn(WeatherCard, "zs1", lookIs(WeatherCard, 2)),
                setDials("zoom5", "sollu1", {7, 9, 6, 1}, upperCabinetOpen),
                take(CabinetKey, "zoom6"),
                useOn(CabinetKey, "zoom9", 3, lowerCabinetUnlocked),
                take(TestCard, "zoom7"),
                tapOn(TestCard, "zs1", lookIs(TestCard, 2)),
                sortTiles("zoom11", "sollu2", inOrder(12), testPictureWhole),
                take(ProgrammeCard, "zoom11"),
                tapOn(ProgrammeCard, "zs1", lookIs(ProgrammeCard, 2)),
                setDials("zoom15", "sollu3", {2, 4, 8, 10}, sparesOpen),
                take(SwitchHandle, "zoom14"),
                useOn(SwitchHandle, "zoom25", 4, switchHandleFitted),
                tapOn("zoom25", "place4.zss1", transmitterOn),
                tapOn("zoom18", "tv.zss36", televisionOn),
                setDials("zoom19", "sollu4", {1, 3, 4, 2}, televisionTuned),
                setDials("zoom22", "sollu5", {4, 8, 6, 3}, toolboxOpen),
                take(Screwdriver, "zoom21"),
                take(Cassette, "zoom16"),
                tapOn(Cassette, "zs1", lookReached(Cassette, 3)),
                useOn(Screwdriver, Cassette, 1, cassetteUnscrewed),
                tapOn(Cassette, "zs1", lookReached(Cassette, 7)),
                take(Tape, Cassette),
                useOn(Tape, "zoom16", 5, tapeFitted),
                tapOn("zoom16", "place5.zss36", tapePlayed),
                setDials("zoom23", "sollu6", {6, 7, 10, 1}, doorUnlocked),
                // The door opens on the main view, should the player have stepped away from the lock.
                visit("bg1", completed()),
            }};
}

const Registration registration(4, booth);

} // namespace
} // namespace tallowby::test
