// Room 4, the continuity booth of a television station.
#include "engine/engine.hpp"
#include "rooms/room04/classes.hpp"
#include "rooms/room04/objects.hpp"

namespace tallowby::rooms {

namespace room04 {
namespace {

using namespace engine;

/// The targets, by the numbers in their instances' names.
enum Target { CassetteScrews = 1, DrawerLock, CabinetKeyhole, SwitchSocket, Spindle };

Step lamps() {
    return when(transmitterOn,
                forEach(1, 4, [](int lamp) { return showFrame(display::numbered("pll", lamp), lamp + 1); }));
}

/// What has no script of its own to follow the flags, for every view that has some of it in sight.
Step surroundings() {
    return {pictureOf(DrawerKey), lamps(), when(testPictureWhole, {showFrame("light", 4), showFrame("puz", 2)})};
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
        {"zoom6", "bg1", {linkUntil("zss1", "zoom5", upperCabinetOpen), surroundings()}}, // the cabinet, above
        {"zoom7", "bg1", linkUntil("zss1", "zoom9", lowerCabinetUnlocked)},               // the cabinet, below
        {"zoom9", "zoom7"},
        {"zoom11", "bg1", when(testPictureWhole, showFrame("light", 10))},            // the caption scanner
        {"zoom14", "bg1", {linkUntil("zss1", "zoom15", sparesOpen), surroundings()}}, // the box of spares
        {"zoom15", "zoom14"},
        {"zoom16", "bg1", surroundings()},                           // the tape machine
        {"zoom17", "bg1", {link("zss1", "zoom25"), surroundings()}}, // the transmitter panel
        {"zoom18", "bg1"},                                           // the television
        {"zoom19", "zoom18"},
        {"zoom21", "bg1", linkUntil("zss1", "zoom22", toolboxOpen)}, // the toolbox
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
        {.object = Cassette, .usedUp = th(Tape)},
    };
}

std::vector<UseRule> useRules() {
    return {
        {.object = Screwdriver,
         .target = CassetteScrews,
         .sets = cassetteUnscrewed,
         .effect = showFrame("panel4.objj", 4)},
        {.object = DrawerKey, .target = DrawerLock, .sets = drawerUnlocked, .effect = showFrame("place2", 2)},
        {.object = CabinetKey,
         .target = CabinetKeyhole,
         .sets = lowerCabinetUnlocked,
         .effect = showFrame("place3", 2)},
        {.object = SwitchHandle,
         .target = SwitchSocket,
         .sets = switchHandleFitted,
         .effect = showFrame("place4", 2)},
        {.object = Tape, .target = Spindle, .sets = tapeFitted, .effect = showFrame("place5", 2)},
    };
}

/// Each of the first three locks takes away the card that gave its answer.
std::vector<FreeRule> freeRules() {
    return {
        {.operation = 1, .object = WeatherCard, .when = upperCabinetOpen, .guard = weatherCardFreed},
        {.operation = 2, .object = TestCard, .guard = testCardFreed},
        {.operation = 3, .object = ProgrammeCard, .when = sparesOpen, .guard = programmeCardFreed},
    };
}

Step mainSwitch() {
    const Step thrown{hide("zss1"), showFrame("sw", 2)};
    return {onFrame(1, target(SwitchSocket)), openOnce(switchHandleFitted),
            onFrame(2, {onClick("zss1", {set(transmitterOn), thrown, goToView("zoom17")}),
                        when(transmitterOn, thrown)})};
}

/// The cassette stands in front of the empty spindle. The station's ident is seen once; the caption after it stays.
Step tapeMachine() {
    return {onFrame(1, {pickup(Cassette), target(Spindle), when(!Condition(th(Cassette)), hide("hitstobj5"))}),
            openOnce(tapeFitted),
            movesOn({.hotSpot = "zss36", .sets = tapePlayed, .from = 2, .to = 3, .restsOn = 5}),
            onFrame(3, {block(), after(300ms, showFrame(4))}), onFrame(4, after(3s, {unblock(), showFrame(5)}))};
}

Step uncoverSpindle() {
    return when(Condition(th(Cassette)) && !Condition(spindleUncovered),
                {set(spindleUncovered), show("/place5.hitstobj5")});
}

/// Off, then snow until it has been tuned, then the interlude.
Step television() {
    return {movesOn({.hotSpot = "zss36", .sets = televisionOn}),
            onFrame(2, {link("zss1", "zoom19"), when(televisionTuned, showFrame(3))})};
}

/// Out of its sleeve, over, unscrewed, prised and opened. The bar shows each stage.
Step cassette() {
    const Step tapOn = onClick("zs1", nextFrame());
    const auto stage = [](int frame, Step script) { return lookFrame(Cassette, frame, std::move(script)); };
    return {onFrame(1, tapOn),
            stage(2, tapOn),
            stage(3, target(CassetteScrews)),
            onFrame(4, after(300ms, showFrame(5))),
            stage(5, tapOn),
            stage(6, tapOn),
            stage(7, pickup(Tape))};
}

Step testCardTiles() {
    return tileSwap({.tiles = 12}, {.start = 0ms,
                                    .gate = lookShows(TestCard, 2),
                                    .solved = {set(testPictureWhole), freefun(2), playFrom("/light", 2)}});
}

/// Its winning tap takes the options button away, so from then on the room must end, whatever else is tapped.
Step doorLock() {
    return dialLock({.goal = {6, 7, 10, 1}},
                    {.gate = tapePlayed, .atOnce = hideOptions(), .solved = {set(doorUnlocked), goToView("bg1")}});
}

Behaviours behaviours() {
    return {
        {deskDrawer, container({.target = DrawerLock, .opened = drawerUnlocked, .offers = pickup(WeatherCard)})},
        {lowerCabinetLock, turningKey({.target = CabinetKeyhole, .then = "zoom7"})},
        {transmitterSwitch, mainSwitch()},
        {tapeDeck, tapeMachine()},
        {steelCabinet, onFrame(1, {when(upperCabinetOpen, showFrame("cu1", 2)),
                                   when(lowerCabinetUnlocked, showFrame("cu2", 5))})},
        {upperCabinetDoor, onFrame(2, pickup(CabinetKey))},
        {lowerCabinetDoor, onFrame(5, pickup(TestCard))},
        {sparesDoor, {openOnce(sparesOpen), onFrame(2, pickup(SwitchHandle))}},
        {toolbox, {openOnce(toolboxOpen), onFrame(2, pickup(Screwdriver))}},
        {scannerLightAfar, onFrame(4, pictureOf(ProgrammeCard))},
        {scannerLight, onFrame(10, pickup(ProgrammeCard))},
        {televisionSet, television()},
        {exitDoor, {openOnce(doorUnlocked), onFrame(2, complete())}},
        {testPictureAfar, {}},
        {testPictureCover, openOnce(testPictureWhole)},

        {weatherCardInPanel, lookSwitch(WeatherCard)},
        {testCardInPanel, lookSwitch(TestCard)},
        {programmeCardInPanel, lookSwitch(ProgrammeCard)},
        {cassetteInPanel, cassette()},

        {weatherLock,
         dialLock({.goal = {7, 9, 6, 1}}, {.gate = lookShows(WeatherCard, 2),
                                           .solved = {set(upperCabinetOpen), freefun(1), goToView("zoom6")}})},
        {scannerTiles, testCardTiles()},
        {programmeLock,
         dialLock({.goal = {2, 4, 8, 10}}, {.gate = lookShows(ProgrammeCard, 2),
                                            .solved = {set(sparesOpen), freefun(3), goToView("zoom14")}})},
        {tuner, dialLock({.goal = {1, 3, 4, 2}},
                         {.gate = transmitterOn, .solved = {set(televisionTuned), goToView("zoom18")}})},
        {harbourLock, dialLock({.goal = {4, 8, 6, 3}},
                               {.gate = televisionTuned, .solved = {set(toolboxOpen), goToView("zoom21")}})},
        {nightLock, doorLock()},
    };
}

} // namespace
} // namespace room04

engine::RoomDefinition level4() {
    using namespace room04;
    return {.number = 4,
            .variant = {.completion = afterAPause},
            .objects = Tape,
            .views = views(),
            .panels = panels(),
            .useRules = useRules(),
            .freeRules = freeRules(),
            .behaviours = behaviours(),
            .finished = doorUnlocked,
            .onTake = uncoverSpindle()};
}

} // namespace tallowby::rooms
