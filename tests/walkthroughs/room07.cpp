/*
 * Lists the goals that win room 7 and registers them under its number. Most use the shared
 * builders, while setWindows presses a fixed set of buttons on a large board. Things seen come
 * before the locks that follow them: the four pots before the pot lock, and the unfolded rubbing
 * before the windows.
 */
#include "rooms/registry.hpp"
#include "rooms/room07/objects.hpp"
#include "tests/walkthroughs/player.hpp"

namespace tallowby::test {
namespace {

using namespace rooms::room07;

// Presses each listed button once. Before each press it checks that s1, which is not in the list,
// can be reached, as a sign that the board is still there. If the board goes away early, the
// remaining presses are skipped, where tap would wait and then throw.
void setWindows(Player& player) {
    for (const int button : {4, 7, 12, 13, 18, 21, 28, 31, 36, 37, 42, 45})
        if (player.driver.reach("bpuz2.s1"))
            player.tap(display::numbered("bpuz2.s", button));
}

Walkthrough digHut() {
    // The frame can be seen only while the postcard is shown, so an open trunk also counts.
    // Without that the goal would seem unmet again later, after the trunk it precedes had been
    // opened.
    const Done postcardTurned = [](Player& player) {
        return player.frame("panel9.Postcard") == 2 || player.has(trunkOpen);
    };
    return {.room = rooms::definitionOf(7),
            .routes = {{"zoom3", "zoom2", "ccc1"},
                       {"zoom6", "zoom2", "ccc2"},
                       {"zoom4", "zoom2", "ccc3"},
                       {"zoom16", "zoom2", "ccc4"},
                       {"zoom19", "zoom18", "ccc5"},
                       {"zoom9", "bg1", "ui"},
                       {"zoom10", "zoom9", "ccc6"}},
            .goals =
                {
                    visit("zoom1", steleSeen),
                    setDials("zoom3", "bpuz1", {3, 4, 2, 1}, stepLockOpen),
                    take(Shears, "zoom2"),
                    useOn(Shears, "zoom5", 1, cotCut),
                    take(SunDisc, "zoom5"),
                    useOn(SunDisc, "zoom6", 2, sunDiscFitted),
                    take(Bulb, "zoom2"),
                    useOn(Bulb, "zoom7", 3, bulbFitted),
                    tapOn("zoom7", "bt", lampLit),
                    visit("zoom12", potSeen(1)),
                    visit("zoom13", potSeen(2)),
                    visit("zoom14", potSeen(3)),
                    visit("zoom15", potSeen(4)),
                    setDials("zoom16", "bpuz3", {4, 1, 3, 2}, potLockOpen),
                    take(Rubbing, "zoom2"),
                    tapOn(Rubbing, "pv", rubbingUnfolded),
                    {boxOpen, "zoom10", setWindows},
                    take(Scarab, "zoom9"),
                    useOn(Scarab, "zoom4", 6, scarabFitted),
                    take(Casket, "zoom2"),
                    take(Postcard, "zoom17"),
                    tapOn(Postcard, "df", postcardTurned),
                    setDials("zoom19", "bpuz4", {1, 2, 3, 4}, trunkOpen),
                    take(AnkhKey, "zoom18"),
                    useOn(AnkhKey, Casket, 8, casketUnlocked),
                    take(DoorKey, Casket),
                    useOn(DoorKey, "zoom22", 9, doorUnlocked),
                },
            .densePuzzles = {"bpuz2"},
            .lentObjects = {Scarab}};
}

const Registration registration(7, digHut);

} // namespace
} // namespace tallowby::test
