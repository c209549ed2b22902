#include "rooms/registry.hpp"
#include "rooms/room09/objects.hpp"
#include "tests/walkthroughs/player.hpp"

#include <cmath>

namespace tallowby::test {
namespace {

using namespace rooms::room09;
using engine::use;

constexpr engine::Family ph{"ph"};

/// Both clocks' close-ups have their pivot here.
display::Point onDial(double bearing) {
    return {540 + 150 * std::cos(display::radians(bearing)), 262 + 150 * std::sin(display::radians(bearing))};
}

void setWallClock(Player& player) {
    player.reenter();
    player.drag("bigneedle", {onDial(-30)});
    player.drag("smallneedle", {onDial(120)});
}

Walkthrough shop() {
    return {.room = rooms::definitionOf(9),
            .routes = {{"s5", "s4", "hita1"},
                       {"s11", "s10", "hita2"},
                       {"s14", "s13", "hita3"},
                       {"s16", "s15", "hita5"},
                       {"s21", "s20", "hita4"},
                       {"s18", "bg1", "raymirror"}},
            .goals =
                {
                    take(Matchboxes, "s1"),
                    tapOn(Matchboxes, "matchbox1", ph(1)),
                    tapOn(Matchboxes, "matchbox2", ph(2)),
                    tapOn(Matchboxes, "matchbox3", ph(3)),
                    tapOn(Matchboxes, "matchbox4", ph(4)),
                    take(Match, Matchboxes),
                    useOn(Match, "s2", 1, use(1)),
                    take(Book, "s3"),
                    tapOn(Book, "book1", ph(5)),
                    take(PenCase, Book),
                    tapOn(PenCase, "pen1", ph(6)),
                    tapOn(PenCase, "pen2", ph(7)),
                    take(CluePaper, PenCase),
                    tapOn(CluePaper, "clues", ph(8)),
                    {Flag{"opensymbol"}, "s5", turnDials("puzzleb2.z", {3, 4, 1, 2})},
                    take(Flask, "s4"),
                    tapOn(Flask, "flask1", ph(9)),
                    take(Chart, Flask),
                    take(Needle, "s6"),
                    tapOn(Chart, "chart1", ph(10)),
                    useOn(Needle, Chart, 2, use(2)),
                    useOn(Needle, Chart, 3, use(3)),
                    visit("s7", ph(19)),
                    {Flag{"openclk"}, "s8", setWallClock},
                    take(Map, "s8"),
                    tapOn(Map, "map1", ph(11)),
                    {Flag{"openmap"}, "s11", turnDials("puzzleb1.z", {1, 3, 2})},
                    take(Magnet, "s10"),
                    take(SandClocks, "s12"),
                    tapOn(SandClocks, "sandclock1", ph(12)),
                    tapOn(SandClocks, "sandclock2", ph(13)),
                    take(Sand, SandClocks),
                    useOn(Sand, "s14", 6, use(6)),
                    useOn(Magnet, "s16", 7, use(7)),
                    {Flag{"openmagclk"}, "s16", [](Player& player) { player.drag("bigneedle", {onDial(135)}); }},
                    take(Lens, "s15"),
                    take(Prism, "s15"),
                    useOn(Lens, "bg1", 8, use(8)),
                    useOn(Prism, "s18", 4, use(4)),
                    take(DoorKey, "s18"),
                    useOn(DoorKey, "s21", 5, use(5)),
                    tapOn("s20", "door1", ph(15)),
                },
            .lentObjects = {Needle}};
}

const Registration registration(9, shop);

} // namespace
} // namespace tallowby::test
