// Room 4, the continuity booth of a television station.
#include "engine/engine.hpp"
#include "rooms/room04/objects.hpp"

namespace tallowby::rooms {

namespace room04 {
namespace {

using namespace engine;

const Flag transmitterOn = open(10);
const Flag televisionOn = pv(1);
const Flag tapePlayed = pv(3);

Step lamps() {
    return when(transmitterOn,
                forEach(1, 4, [](int lamp) { return showFrame(display::numbered("pll", lamp), lamp + 1); }));
}

/// What has no script of its own to follow the flags, for every view that has some of it in sight.
Step surroundings() {
    return {pictureOf(DrawerKey), lamps(), when(open(2), {showFrame("light", 4), showFrame("puz", 2)})};
}

std::vector<View> views() {
    return {
        {.label = "bg1",
         .script = surroundings(),
         .hits = {"zoom1", "zoom3", "zoom6", "zoom7", "zoom11", "zoom14", "zoom16", "zoom17", "zoom18", "zoom21",
                  "zoom23"}},
        {"zoom1", "bg1", pickup(DrawerKey)}, // the coffee table
        {"zoom3", "bg1"},                    // the desk's drawer
        {"zoom5", "zoom6"},
        {"zoom6", "bg1", {linkUntil("zss1", "zoom5", open(1)), surroundings()}}, // the cabinet, above
        {"zoom7", "bg1", linkUntil("zss1", "zoom9", use(3))},                    // the cabinet, below
        {"zoom9", "zoom7"},
        {"zoom11", "bg1", when(open(2), showFrame("light", 10))},                  // the caption scanner
        {"zoom14", "bg1", {linkUntil("zss1", "zoom15", open(3)), surroundings()}}, // the box of spares
        {"zoom15", "zoom14"},
        {"zoom16", "bg1", surroundings()},                           // the tape machine
        {"zoom17", "bg1", {link("zss1", "zoom25"), surroundings()}}, // the transmitter panel
        {"zoom18", "bg1"},                                           // the television
        {"zoom19", "zoom18"},
        {"zoom21", "bg1", linkUntil("zss1", "zoom22", open(5))}, // the toolbox
        {"zoom22", "zoom21"},
        {"zoom23", "bg1"}, // the door's lock
        {"zoom25", "zoom17", surroundings()},
    };
}

std::vector<Panel> panels() {
    return {
        {.object = WeatherCard},
        {.object = TestCard},
        {.object = ProgrammeCard},
        {.object = Cassette, .usedUp = th(Tape), .guard = fr(1)},
    };
}

std::vector<UseRule> useRules() {
    return {
        {.object = Screwdriver, .target = 1, .sets = use(1), .effect = showFrame("panel4.objj", 4)},
        {.object = DrawerKey, .target = 2, .sets = use(2), .effect = showFrame("place2", 2)},
        {.object = CabinetKey, .target = 3, .sets = use(3), .effect = showFrame("place3", 2)},
        {.object = SwitchHandle, .target = 4, .sets = use(4), .effect = showFrame("place4", 2)},
        {.object = Tape, .target = 5, .sets = use(5), .effect = showFrame("place5", 2)},
    };
}

/// Each of the first three locks takes away the card that gave its answer.
std::vector<FreeRule> freeRules() {
    return {
        {.operation = 1, .object = WeatherCard, .when = open(1), .guard = fr(2)},
        {.operation = 2, .object = TestCard, .guard = fr(3)},
        {.operation = 3, .object = ProgrammeCard, .when = open(3), .guard = fr(4)},
    };
}

Step mainSwitch() {
    const Step thrown{hide("zss1"), showFrame("sw", 2)};
    return {onFrame(1, target(4)), openOnce(use(4)),
            onFrame(2, {onClick("zss1", {set(transmitterOn), thrown, goToView("zoom17")}),
                        when(transmitterOn, thrown)})};
}

/// The cassette stands in front of the empty spindle. The station's ident is seen once; the caption after it stays.
Step tapeMachine() {
    return {onFrame(1, {pickup(Cassette), target(5), when(!Condition(th(Cassette)), hide("hitstobj5"))}),
            openOnce(use(5)),
            onFrame(2, {onClick("zss36", {set(tapePlayed), showFrame(3)}), when(tapePlayed, showFrame(5))}),
            onFrame(3, {block(), after(300ms, showFrame(4))}), onFrame(4, after(3s, {unblock(), showFrame(5)}))};
}

Step uncoverSpindle() {
    return when(Condition(th(Cassette)) && !Condition(fr(9)), {set(fr(9)), show("/place5.hitstobj5")});
}

/// Off, then snow until it has been tuned, then the interlude.
Step television() {
    return {onFrame(1, onClick("zss36", {set(televisionOn), showFrame(2)})), openOnce(televisionOn),
            onFrame(2, {link("zss1", "zoom19"), when(open(4), showFrame(3))})};
}

/// Out of its sleeve, over, unscrewed, prised and opened. The bar shows each stage.
Step cassette() {
    const Step tapOn = onClick("zs1", nextFrame());
    const auto stage = [](int frame, Step script) { return lookFrame(Cassette, frame, std::move(script)); };
    return {onFrame(1, tapOn), stage(2, tapOn), stage(3, target(1)),   onFrame(4, after(300ms, showFrame(5))),
            stage(5, tapOn),   stage(6, tapOn), stage(7, pickup(Tape))};
}

Step testCardTiles() {
    return tileSwap({.tiles = 12}, {.start = 0ms,
                                    .gate = lookShows(TestCard, 2),
                                    .solved = {set(open(2)), freefun(2), playFrom("/light", 2)}});
}

/// Its winning tap takes the options button away, so from then on the room must end, whatever else is tapped.
Step doorLock() {
    return dialLock({.goal = {6, 7, 10, 1}},
                    {.gate = tapePlayed, .atOnce = hideOptions(), .solved = {set(open(6)), goToView("bg1")}});
}

Behaviours behaviours() {
    return {
        {"Symbol4copy8_2093", container({.target = 2, .opened = use(2), .offers = pickup(WeatherCard)})},
        {"Symbol14copy2_2206", turningKey({.target = 3, .then = "zoom7"})}, // the cabinet's lock
        {"Symbol10copy2_2103", mainSwitch()},
        {"Symbol12copy_2127", tapeMachine()},
        {"Symbol5copy6_2085", onFrame(1, {when(open(1), showFrame("cu1", 2)), when(use(3), showFrame("cu2", 5))})},
        {"Symbol6copy6_2086", onFrame(2, pickup(CabinetKey))},
        {"Symbol6copy_2091", onFrame(5, pickup(TestCard))},
        {"yu_2107", {openOnce(open(3)), onFrame(2, pickup(SwitchHandle))}},
        {"nbvbhxcfcopy_2119", {openOnce(open(5)), onFrame(2, pickup(Screwdriver))}},
        {"Symbol8copy3_2080", onFrame(4, pictureOf(ProgrammeCard))},
        {"Symbol8copy_2209", onFrame(10, pickup(ProgrammeCard))},
        {"Symbol22copy_2213", television()},
        {"Symbol1copy25_2073", {openOnce(open(6)), onFrame(2, complete())}},
        {"fgtufiu_2069", {}},
        {"Symbol2copy14_2208", openOnce(open(2))},

        {"aedcopy3_2185", lookSwitch(WeatherCard)},
        {"aed_2188", lookSwitch(TestCard)},
        {"aedcopy4_2191", lookSwitch(ProgrammeCard)},
        {"_hjk_2194", cassette()},

        {"sollu1", dialLock({.goal = {7, 9, 6, 1}}, {.gate = lookShows(WeatherCard, 2),
                                                     .solved = {set(open(1)), freefun(1), goToView("zoom6")}})},
        {"sollu2", testCardTiles()},
        {"sollu3", dialLock({.goal = {2, 4, 8, 10}}, {.gate = lookShows(ProgrammeCard, 2),
                                                      .solved = {set(open(3)), freefun(3), goToView("zoom14")}})},
        {"sollu4",
         dialLock({.goal = {1, 3, 4, 2}}, {.gate = transmitterOn, .solved = {set(open(4)), goToView("zoom18")}})},
        {"sollu5",
         dialLock({.goal = {4, 8, 6, 3}}, {.gate = open(4), .solved = {set(open(5)), goToView("zoom21")}})},
        {"sollu6", doorLock()},
    };
}

} // namespace
} // namespace room04

engine::RoomDefinition level4() {
    using namespace room04;
    return {.number = 4,
            .objects = Tape,
            .views = views(),
            .panels = panels(),
            .useRules = useRules(),
            .freeRules = freeRules(),
            .behaviours = behaviours(),
            .finished = engine::open(6),
            .completion = {.beforeScore = 300ms, .afterScore = 0ms},
            .onTake = uncoverSpindle()};
}

} // namespace tallowby::rooms
