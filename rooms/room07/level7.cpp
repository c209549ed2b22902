// Room 7, the archaeologist's dig hut.
#include "engine/engine.hpp"
#include "rooms/room07/objects.hpp"
#include "rooms/room07/window_grid.hpp"

namespace tallowby::rooms {

namespace room07 {
namespace {

using namespace engine;
using display::numbered;

/// Sockets 1 to 4 are targets 4 to 7, and the scarab fits only the third.
constexpr int rightSocket = 3;

int socketTarget(int socket) {
    return 3 + socket;
}

/// Most views are the same scene from nearer or farther, so each keeps all of it up to date.
View ofHut(std::string label, Step script = {}) {
    // The view's own script comes last and can override the shared frames. Within the shared part
    // the cot goes to frame 4 before th(SunDisc) moves it to 5, and the bag is put on frame 2
    // before the box inside it is addressed.
    return {.label = std::move(label),
            .back = "bg1",
            .script = {when(stepLockOpen, showFrame("tab1", 2)), when(sunDiscFitted, showFrame("tab2", 2)),
                       when(scarabFitted, showFrame("tab3", 2)), when(potLockOpen, showFrame("tab4", 2)),
                       when(cotCut, showFrame("cot", 4)), when(th(SunDisc), showFrame("cot", 5)),
                       when(bulbFitted, showFrame("light", 2)),
                       when(lampLit, {showFrame("light", 3), showFrame("bag", 2)}),
                       when(boxOpen, showFrame("?bag.box", 2)), when(trunkOpen, showFrame("sop", 2)),
                       pictureOf(Postcard), std::move(script)}};
}

// bg1 takes just the script from ofHut(), as it has hits of its own and no view to go back to.
// Entering zoom1 or zoom12 to zoom15 sets steleSeen or one of the potSeen flags, and these are the
// gates of bpuz1 and bpuz3, so the player has to visit those views before the locks give way.
std::vector<View> views() {
    return {
        {.label = "bg1",
         .script = ofHut("bg1", when(doorUnlocked, {blockForGood(Blocker::Panel), showFrame("door", 6)})).script,
         .hits = {"zoom1", "zoom2", "zoom5", "zoom17", "zoom7", "zoom18", "zoom15", "zoom14", "zoom12", "zoom13",
                  "zoom22"}},
        ofHut("zoom1", set(steleSeen)),
        // The finds chest, and the locks of its four drawers.
        ofHut("zoom2", {linkUntil("ccc1", "zoom3", stepLockOpen), linkUntil("ccc2", "zoom6", sunDiscFitted),
                        linkUntil("ccc3", "zoom4", scarabFitted), linkUntil("ccc4", "zoom16", potLockOpen)}),
        {"zoom3", "zoom2"},
        {"zoom6", "zoom2", {targetUntilUsed(2), when(sunDiscFitted, showFrame("butt", 2))}},
        {"zoom4", "zoom2", forEach(socketTarget(1), socketTarget(4), targetUntilUsed)},
        {"zoom16", "zoom2"},
        ofHut("zoom5", targetUntilUsed(1)), // the cot
        ofHut("zoom7", targetUntilUsed(3)), // the lamp and the bag
        {"zoom9",
         "bg1",
         {linkUntil("ccc6", "zoom10", boxOpen), when(boxOpen, showFrame("box", 2)),
          when(trunkOpen, showFrame("sop", 2))}},
        {"zoom10", "bg1"},
        // The four painted pots.
        ofHut("zoom12", set(potSeen(1))),
        ofHut("zoom13", set(potSeen(2))),
        ofHut("zoom14", set(potSeen(3))),
        ofHut("zoom15", set(potSeen(4))),
        ofHut("zoom17", pickup(Postcard)),
        ofHut("zoom18", linkUntil("ccc5", "zoom19", trunkOpen)), // the trunk
        {"zoom19", "zoom18"},
        ofHut("zoom22", targetUntilUsed(9)), // the door
    };
}

// A casket that has been opened gets look 4 when its panel closes, which matches the frame where
// its opening sequence stops.
std::vector<Panel> panels() {
    return {
        {.object = Casket,
         .usedUp = th(DoorKey),
         .onClose = when(casketOpen, setLook(Casket, 4)),
         .parked = {{-1589.4, 353.5}}},
        {.object = Rubbing, .parked = {{-1789.4, 353.7}}},
        {.object = Postcard, .parked = {{-1989.4, 393.9}}},
    };
}

// Frame 2 of the prop is where its behaviour takes over. useOn(Shears, 1, "cot") sets use(1),
// shows cot frame 2 and hides hitstobj1; the cot then steps to frame 4 and offers the sun disc.
UseRule useOn(Object object, int target, const std::string& prop, Step more = {}) {
    return {.object = object,
            .target = target,
            .sets = use(target),
            .effect = {showFrame(prop, 2), hide(numbered("hitstobj", target)), std::move(more)}};
}

/// A wrong socket only borrows the scarab.
UseRule trySocket(int socket) {
    // Socket 3 is target 6 and frees the scarab. For the other three, Fate::Lent relies on
    // WrongSocket, which plays to frame 6 and calls giveBack(Scarab) there; without that call the
    // player would be left without it.
    UseRule rule = useOn(Scarab, socketTarget(socket), numbered("s", socket));
    rule.fate = socket == rightSocket ? Fate::Freed : Fate::Lent;
    return rule;
}

/// The key is gone from the bar before the ad is asked for.
UseRule doorKey() {
    UseRule rule = useOn(DoorKey, 9, "door", {hideOptions(), freeobject(DoorKey), interstitial()});
    // The effect calls freeobject(DoorKey) itself, so the rule's own fate is set to Kept and does
    // not deal with the key a second time.
    rule.fate = Fate::Kept;
    return rule;
}

// The rule for the ankh key is written out because its clips lie inside panel5, while useOn()
// names a bare hitstobj. Its target 8 is offered by CasketPanel on frame 1, and the effect moves
// the casket to frame 2, from where it opens.
std::vector<UseRule> useRules() {
    return {useOn(Shears, 1, "cot"),
            useOn(SunDisc, 2, "butt"),
            useOn(Bulb, 3, "light"),
            trySocket(1),
            trySocket(2),
            trySocket(3),
            trySocket(4),
            {.object = AnkhKey,
             .target = 8,
             .sets = casketUnlocked,
             .effect = {showFrame("panel5.obj5", 2), hide("panel5.hitstobj8")}},
            doorKey()};
}

// Operations 2 and 4 are the numbers that bpuz2 and bpuz4 pass to freefun(), right after setting
// boxOpen and trunkOpen, the flags tested here. Each concerns the object that its puzzle's gate
// depends on, which has served its purpose by then.
std::vector<FreeRule> freeRules() {
    return {
        {.operation = 2, .object = Rubbing, .when = boxOpen, .guard = rubbingFreed},
        {.operation = 4, .object = Postcard, .when = trunkOpen, .guard = postcardFreed},
    };
}

Step blockedSteps(int to) {
    return stepping({.to = to, .blocker = Blocker::Sequence});
}

// An opened drawer is put on frame 2 whenever its view is shown, so a drawer whose object
// satisfies th() has to be moved on to frame 3 each time.
Step drawer(Object object) {
    return onFrame(2, {pickup(object), when(th(object), showFrame(3))});
}

Step leaveFor(std::string view) {
    return after(300ms, goToView(std::move(view)));
}

// The gate is a Condition and not a single flag, because bpuz3 needs all four potSeen flags
// together.
Puzzle lock(Condition gate, Step solved) {
    return {.start = 0ms,
            .gate = std::move(gate),
            .atOnce = interstitial(),
            .delay = 100ms,
            .solved = std::move(solved)};
}

// The finds depend on one another: lighting the lamp brings the bag to frame 2, the bag leads to
// zoom9 and its box, and bpuz2 opens the box that holds the scarab. The door blocks for good on
// frame 2, so its stepping needs no blocker; frame 5 leaves for bg1, where frame 6 completes the
// room.
Behaviours behaviours() {
    return {
        {"ShearsDrawer", drawer(Shears)},
        {"BulbDrawer", drawer(Bulb)},
        {"CasketDrawer", drawer(Casket)},
        {"RubbingDrawer", drawer(Rubbing)},
        {"Cot", {blockedSteps(4), onFrame(4, pickup(SunDisc))}},
        {"WingedSocket", onFrame(2, leaveFor("zoom2"))},
        {"WrongSocket", {blockedSteps(6), onFrame(6, giveBack(Scarab))}},
        {"RightSocket", {blockedSteps(5), onFrame(5, leaveFor("zoom2"))}},
        {"Lamp", onFrame(2, onClick("bt", {set(lampLit), showFrame(3), showFrame("/bag", 2)}))},
        {"Bag", onFrame(2, link("ui", "zoom9"))},
        {"Box", onFrame(2, pickup(Scarab))},
        {"BoxPicture", onFrame(2, pictureOf(Scarab))},
        {"Trunk", onFrame(2, pickup(AnkhKey))},
        {"Door",
         {onFrame(2, blockForGood()), stepping({.blocker = std::nullopt}), onFrame(5, leaveFor("bg1")),
          onFrame(6, complete())}},

        {"CasketPanel", onFrame(1, target(8))},
        {"Casket", {blockedSteps(4), onFrame(4, {set(casketOpen), pickup(DoorKey)})}},
        {"Rubbing", {lookSwitch(Rubbing, "pv"), onFrame(2, set(rubbingUnfolded))}},
        {"Postcard", onFrame(1, onClick("df", showFrame(2)))},

        {"bpuz1", dialLock({.goal = {3, 4, 2, 1}}, lock(steleSeen, {set(stepLockOpen), goToView("zoom2")}))},
        {"bpuz2", windowGrid({5, 2, 5, 3, 4, 3, 5, 2, 5, 3, 4, 3},
                             lock(rubbingUnfolded, {set(boxOpen), freefun(2), goToView("zoom9")}))},
        {"bpuz3", dialLock({.goal = {4, 1, 3, 2}}, lock(potSeen(1) && potSeen(2) && potSeen(3) && potSeen(4),
                                                        {set(potLockOpen), goToView("zoom2")}))},
        {"bpuz4",
         dialLock({.goal = {1, 2, 3, 4}}, lock(th(Postcard), {set(trunkOpen), freefun(4), goToView("zoom18")}))},
    };
}

} // namespace
} // namespace room07

engine::RoomDefinition level7() {
    using namespace room07;
    // doorUnlocked is also what bg1 tests before it shows door frame 6, where complete() is
    // called, so the two have to change together.
    return {.number = 7,
            .variant = withCompletion(longBar(), {.savesFirst = false}),
            .objects = Postcard,
            .views = views(),
            .panels = panels(),
            .useRules = useRules(),
            .freeRules = freeRules(),
            .behaviours = behaviours(),
            .finished = doorUnlocked};
}

} // namespace tallowby::rooms
