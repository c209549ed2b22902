#include "rooms/registry.hpp"
#include "rooms/room07/objects.hpp"
#include "tests/walkthroughs/player.hpp"

namespace tallowby::test {
namespace {

using namespace rooms::room07;
using engine::open;
using engine::use;

constexpr engine::Family gap{"gap"};

void setWindows(Player& player) {
    for (const int button : {4, 7, 12, 13, 18, 21, 28, 31, 36, 37, 42, 45})
        if (player.driver.reach("bpuz2.s1"))
            player.tap(display::numbered("bpuz2.s", button));
}

Walkthrough digHut() {
    const Done postcardTurned = [](Player& player) {
        return player.frame("panel9.Postcard") == 2 || player.has(open(4));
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
                    visit("zoom1", gap(1)),
                    setDials("zoom3", "bpuz1", {3, 4, 2, 1}, open(1)),
                    take(Shears, "zoom2"),
                    useOn(Shears, "zoom5", 1, use(1)),
                    take(SunDisc, "zoom5"),
                    useOn(SunDisc, "zoom6", 2, use(2)),
                    take(Bulb, "zoom2"),
                    useOn(Bulb, "zoom7", 3, use(3)),
                    tapOn("zoom7", "bt", gap(2)),
                    visit("zoom12", gap(3)),
                    visit("zoom13", gap(4)),
                    visit("zoom14", gap(5)),
                    visit("zoom15", gap(6)),
                    setDials("zoom16", "bpuz3", {4, 1, 3, 2}, open(3)),
                    take(Rubbing, "zoom2"),
                    tapOn(Rubbing, "pv", gap(7)),
                    {open(2), "zoom10", setWindows},
                    take(Scarab, "zoom9"),
                    useOn(Scarab, "zoom4", 6, use(6)),
                    take(Casket, "zoom2"),
                    take(Postcard, "zoom17"),
                    tapOn(Postcard, "df", postcardTurned),
                    setDials("zoom19", "bpuz4", {1, 2, 3, 4}, open(4)),
                    take(AnkhKey, "zoom18"),
                    useOn(AnkhKey, Casket, 8, use(8)),
                    take(DoorKey, Casket),
                    useOn(DoorKey, "zoom22", 9, use(9)),
                },
            .densePuzzles = {"bpuz2"},
            .lentObjects = {Scarab}};
}

const Registration registration(7, digHut);

} // namespace
} // namespace tallowby::test
