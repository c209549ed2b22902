// Room 10, the navigator's cabin.
#include "engine/engine.hpp"
#include "rooms/room10/classes.hpp"
#include "rooms/room10/objects.hpp"

namespace tallowby::rooms {

namespace room10 {
namespace {

using namespace engine;
using display::numbered;

// Tile 2 shows frame 3 and tile 3 shows frame 2; the others show their own number. The distant
// copy in cabin() and the tiles of zoom34 both read this, so they agree.
const Goal unsortedPlanets{1, 3, 2, 4, 5, 6, 7, 8, 9};
// Serves as the lock's goal and as what zoom16 shows once it is open. A change here needs its
// match in distantStampCode, where 2, 3, 1, 4 become 3, 4, 1, 5.
const Goal stampCode{2, 3, 1, 4};
/// The same four stamps on the lock's distant copy, whose faces run in another order.
const Goal distantStampCode{3, 4, 1, 5};
// The goal of wheelLockDials(), and the frames that doorOpens() gives the wheel's lock afterwards.
const Goal buoyCode{5, 4, 4, 5};

/// Sends the pieces s1, s2... of a puzzle to these frames.
Step arrange(const std::string& puzzle, const Goal& frames) {
    // Pieces count from 1 but the goal from 0: with distantStampCode, cup1.puz.s1 goes to frame 3.
    return forEach(1, static_cast<int>(frames.size()),
                   [&](int piece) { return showFrame(puzzle + numbered(".s", piece), frames[piece - 1]); });
}

/// The third bolt draws back the shutter over the wheel's lock.
Step showBolts() {
    const auto bolt = [](int socket) { return when(boltIn(socket), showFrame(numbered("wheel.b", socket), 2)); };
    return {forEach(1, 3, bolt), when(boltIn(1) && boltIn(2) && boltIn(3), showFrame("wheel", 2))};
}

Step socket(int number) {
    // Target, flag and hit area share one number: socket 1 has target 5, flag use(5) and
    // hitstobj5.
    const int spot = targetOf(number);
    return {target(spot), hideOnce(boltIn(number), numbered("hitstobj", spot))};
}

/// Most views are the whole cabin from nearer or farther, so each keeps all of it up to date.
Step cabin() {
    // Props follow the flags, so a view catches up with what was done elsewhere: chestLockDials()
    // sets chestOpen, and zoom8 then shows the box at frame 2.
    return {pictureOf(Magnifier),
            pictureOf(Chart),
            pictureOf(Atlas),
            when(safeOpen, showFrame("cup", 2)),
            when(chestOpen, showFrame("box", 2)),
            when(flagLockerOpen, showFrame("cup1.cu1", 2)),
            when(stampLockerOpen, {showFrame("cup1.cu2", 2), arrange("cup1.puz", distantStampCode)}),
            when(wardrobeUnlocked, showFrame("?cup1.cu3", 4)),
            arrange("earth", unsortedPlanets),
            when(planetsSorted, showFrame("earth", 2))};
}

// The cabin is brought up to date before the view's own script runs. Views such as zoom4 that do
// without this helper must set up their own props.
View ofCabin(std::string label, Step script = {}, std::string back = "bg1") {
    return {.label = std::move(label), .back = std::move(back), .script = {cabin(), std::move(script)}};
}

// The way to a lock closes with the flag that the lock sets. Merely showing zoom9 or zoom15 sets
// the flag that gates the chest's or the flag locker's lock.
std::vector<View> views() {
    return {
        {.label = "bg1",
         .script = cabin(),
         .hits = {"zoom1", "zoom3", "zoom5", "zoom8", "zoom15", "zoom11", "zoom16", "zoom19", "zoom20", "zoom22",
                  "zoom29", "zoom30"}},
        ofCabin("zoom1", pickup(Magnifier)),                            // the chart table
        ofCabin("zoom3", linkUntil("zss11", "zoom4", safeOpen)),        // the safe
        ofCabin("zoom5"),                                               // the porthole
        ofCabin("zoom8", linkUntil("zss3", "zoom9", chestOpen)),        // the sea chest
        ofCabin("zoom15", {link("zss6", "zoom10"), set(pennantsSeen)}), // the pennants
        ofCabin("zoom19"),                                              // the sack
        ofCabin("zoom20", pickup(Atlas)),                               // the bunk
        ofCabin("zoom22"),                                              // the case of planets
        ofCabin("zoom24", {}, "zoom11"),                                // the wardrobe's door
        ofCabin("zoom29", pickup(Chart)),                               // the shelf
        ofCabin("zoom30", linkUntil("zss7", "zoom28", doorUnlocked)),   // the door
        ofCabin("zoom11",
                {linkUntil("zss4", "zoom24", wardrobeUnlocked), linkUntil("zss5", "zoom13", flagLockerOpen)}),
        {"zoom4", "zoom3"},
        {"zoom7", "zoom5"}, // the buoys
        {"zoom9", "zoom8", set(knotsSeen)},
        {"zoom10", "zoom15"}, // the signal card
        {"zoom13", "zoom11"},
        {"zoom16", "bg1", when(stampLockerOpen, arrange("puz", stampCode))},
        {"zoom23", "bg1", pickup(Meteorite)},
        {"zoom28", "zoom30", {forEach(1, 3, socket), showBolts()}},
        {"zoom34", "zoom22", arrange("earth1", unsortedPlanets)},
    };
}

// Coat, Purse and Meteorite are used up once what they hold is taken. Atlas, Chart and Letter
// leave through freeRules() instead.
std::vector<Panel> panels() {
    return {
        {.object = Atlas, .onClose = when(atlasRead, showFrame("panel1_mc.book", 2))},
        {.object = Coat, .usedUp = th(Purse)},
        {.object = Purse, .usedUp = boltTaken(PurseBolt)},
        {.object = Chart},
        {.object = Meteorite, .usedUp = th(WardrobeKey)},
        {.object = Letter},
    };
}

// The rule names the stack and not a piece, so any bolt fits any socket.
UseRule boltInto(int socket) {
    const int spot = targetOf(socket);
    return {.object = Bolts,
            .target = spot,
            .sets = boltIn(socket),
            .effect = {hide(numbered("hitstobj", spot)), showBolts()},
            .fate = Fate::Spent};
}

// The magnifier is only lent: onBack returns it while the safe is shut, and freeRules() takes it
// away once the safe is open.
std::vector<UseRule> useRules() {
    return {
        {.object = Magnifier,
         .target = 1,
         .sets = magnifierInHolder,
         .effect = showFrame("place1", 2),
         .fate = Fate::Lent},
        // Fresh water takes the salt off the porthole.
        {.object = Jug, .target = 2, .sets = portholeWashed, .effect = showFrame("place2", 2)},
        {.object = Knife, .target = 3, .sets = sackCut, .effect = showFrame("place3", 2)},
        {.object = WardrobeKey, .target = 4, .sets = wardrobeUnlocked, .effect = showFrame("place4", 2)},
        boltInto(1),
        boltInto(2),
        boltInto(3),
    };
}

/// Each lock takes away the object that gave its answer.
std::vector<FreeRule> freeRules() {
    // A lock sets its flag before it calls freefun() with the operation's number, since the row
    // waits on that flag: the safe sets safeOpen, then runs 1.
    return {
        {.operation = 1, .object = Magnifier, .when = safeOpen, .guard = fr(5)},
        {.operation = 2, .object = Letter, .when = stampLockerOpen, .guard = fr(7)},
        {.operation = 3, .object = Atlas, .when = planetsSorted, .guard = fr(8)},
        {.operation = 4, .object = Chart, .when = doorUnlocked, .guard = fr(9)},
    };
}

/// It is empty at every showing, because the back button has taken the magnifier out again.
Step lensHolderSteps() {
    // The use rule for target 1 shows frame 2, stepping moves on to 3, and the link to zoom34 is
    // made only there.
    return {onFrame(1, target(1)), stepping({.to = 3, .blocker = std::nullopt}),
            onFrame(3, link("zss75", "zoom34"))};
}

Step doorOpens() {
    // The tap does nothing until doorUnlocked is set; after that it shows frame 2, which ends the
    // room.
    return {onFrame(1, {onClick("zss71", when(doorUnlocked, showFrame(2))), showBolts(),
                        when(doorUnlocked, {arrange("wheel.lock", buoyCode), showFrame("dogs", 2)})}),
            onFrame(2, complete())};
}

/// A panel's contents whose opening is the gate of a lock.
Step readable(Object object, std::string hotSpot, Flag read) {
    // Holding the object is not enough, as the flag is set on frame 2. atlasRead gates the
    // planets, chartRead the wheel.
    return {lookSwitch(object, std::move(hotSpot)), onFrame(2, set(std::move(read)))};
}

Step purseOpens() {
    // The tap only leaves frame 1. The bolt is offered on frame 4 alone, and taking it uses up the
    // purse.
    return {onFrame(1, onClick("zs5", nextFrame())),
            forEach(2, 4, [](int frame) { return lookFrame(Purse, frame); }), onFrame(4, piece(Bolts, PurseBolt))};
}

Step safeLockDials() {
    // safeOpen is set before the other steps because freefun(1) and zoom3's cabin() both read it.
    return dialLock({.goal = {13, 1, 18, 19}},
                    {.gate = magnifierInHolder,
                     .atOnce = interstitial(),
                     .solved = {set(safeOpen), freefun(1), goToView("zoom3"), interstitial()}});
}

Step chestLockDials() {
    // There is no freefun() here, since no row in freeRules() waits on chestOpen. Back in zoom8,
    // the open chest offers the jug.
    return dialLock({.goal = {4, 3, 5, 4, 2}},
                    {.gate = knotsSeen, .atOnce = interstitial(), .solved = {set(chestOpen), goToView("zoom8")}});
}

Step flagLockDials() {
    return dialLock({.goal = {4, 6, 3, 10, 2}},
                    {.gate = pennantsSeen, .solved = {set(flagLockerOpen), goToView("zoom11"), interstitial()}});
}

Step stampLockDials() {
    // Once open, the lock is not set up again, and zoom16's own script lays out the answer
    // instead.
    const Step solved{set(stampLockerOpen), freefun(2), goToView("zoom11"), interstitial()};
    return when(!stampLockerOpen, dialLock({.goal = stampCode}, {.gate = th(Letter), .solved = solved}));
}

/// Venus, the second tile, is screwed down in its right place.
Step planetsSwapped() {
    // unsortedPlanets gives piece 2 frame 3, which is also the goal's second entry, so the dead
    // tile need not move. The block set at once covers the 700 ms before the view changes, and
    // solved has to lift it.
    const Step tiles =
        tileSwap({.tiles = 9, .goal = {1, 3, 5, 4, 6, 8, 7, 2, 9}, .dealt = false, .deadTiles = {2}},
                 {.start = 0ms,
                  .gate = atlasRead,
                  .atOnce = {block(), showFrame("s7.obj1", 2)},
                  .delay = 700ms,
                  .solved = {unblock(), set(planetsSorted), freefun(3), goToView("zoom23"), interstitial()}});
    return {when(!planetsSorted, tiles), onFrame(2, {link("zss12", "zoom23"), pictureOf(Meteorite)})};
}

Step wheelLockDials() {
    return dialLock({.goal = buoyCode}, {.gate = chartRead,
                                         .atOnce = interstitial(),
                                         .solved = {set(doorUnlocked), freefun(4), goToView("zoom30")}});
}

// cabin() sends the opened safe, chest and two lockers to frame 2, the frame on which their
// objects are offered. The near porthole takes the jug and links to the buoys; the far one just
// shows whether it is washed.
Behaviours behaviours() {
    return {
        {lensHolder, lensHolderSteps()},
        {portholeNear, {onFrame(1, target(2)), openOnce(portholeWashed), onFrame(2, link("zss2", "zoom7"))}},
        {portholeFar, openOnce(portholeWashed)},
        {sack, container({.target = 3, .opened = sackCut, .offers = piece(Bolts, SackBolt), .steps = {.to = 4}})},
        {wardrobeDoor,
         container({.target = 4, .opened = wardrobeUnlocked, .offers = pickup(Coat), .steps = {.to = 4}})},
        {door, doorOpens()},
        {safe, onFrame(2, pickup(Letter))},
        {seaChest, onFrame(2, pickup(Jug))},
        {flagLocker, onFrame(2, pickup(Knife))},
        {stampLocker, onFrame(2, piece(Bolts, LockerBolt))},
        {wardrobe, onFrame(4, pickup(Coat))},

        {atlas, {readable(Atlas, "zs3", atlasRead), onFrame(2, onClick("ft", showFrame(3)))}},
        {coat, {lookSwitch(Coat, "zs4"), onFrame(2, pickup(Purse))}},
        {purse, purseOpens()},
        {chart, readable(Chart, "zs6", chartRead)},
        {meteorite, {lookSwitch(Meteorite, "zs7"), onFrame(2, pickup(WardrobeKey))}},

        {safeLock, safeLockDials()},
        {chestLock, chestLockDials()},
        {flagLock, flagLockDials()},
        {stampLock, stampLockDials()},
        {planetCase, planetsSwapped()},
        {wheelLock, wheelLockDials()},
    };
}

} // namespace
} // namespace room10

engine::RoomDefinition level10() {
    using namespace room10;
    // The last enumerator, 11, stands for the highest object number, so an object added after
    // WardrobeKey must replace it here. Likewise pieces must match the three names in Bolt.
    return {.number = 10,
            .variant =
                withCompletion(zoomingPanels(), {.interstitial = true, .hidesBack = true, .stopsClock = false}),
            .objects = WardrobeKey,
            .views = views(),
            .panels = panels(),
            .useRules = useRules(),
            .freeRules = freeRules(),
            .stacks = {{.object = Bolts, .pieces = 3, .pieceTaken = boltTaken}},
            .behaviours = behaviours(),
            .onBack = when(magnifierInHolder && !safeOpen, giveBack(Magnifier))};
}

} // namespace tallowby::rooms
