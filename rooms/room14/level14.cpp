// Room 14, the cinema's projection booth in a power cut.
#include "engine/engine.hpp"
#include "rooms/room14/classes.hpp"
#include "rooms/room14/objects.hpp"
#include "rooms/room14/puzzles.hpp"

namespace tallowby::rooms {

namespace room14 {
namespace {

using namespace engine;
using display::numbered;

Step eachCircuit(const std::function<Step(int)>& step) {
    return forEach(1, 4, step);
}

/// Every view of the main wall is the same scene from nearer or farther, so each keeps all of it up to date. The
/// light box's swallows show from afar only once they have been read on its close-up, where its locks expect them
/// read.
View ofBooth(std::string label, Step script = {}, std::string back = "bg1") {
    return {.label = std::move(label),
            .back = std::move(back),
            .script = {pictureOf(Screwdriver), forEach(14, 17, [](int n) { return pictureOfPiece(Fuses, n); }),
                       eachCircuit([](int n) { return when(fuseIn(n), showFrame(numbered("butt.bt", n), 2)); }),
                       when(keyCabinetOpen, showFrame("cup", 2)), when(safeOpen, showFrame("cup1", 2)),
                       when(lightBoxSeen, showFrame("swallows", 2)), when(lightBoxLit, showFrame("lightbox", 2)),
                       std::move(script)}};
}

/// Likewise for the second wall.
View ofStore(std::string label, std::string back, Step script = {}) {
    return {.label = std::move(label),
            .back = std::move(back),
            .script = {when(tokenCupboardOpen, showFrame("cup2", 2)), std::move(script)}};
}

/// Until it is shown with all four lamps on, only the fuses and the fuse board can be looked at, a dusk that the
/// lamps do not thin stays over the booth, and a card on the wall says what to do. All go with the dark.
View mainView() {
    const Step darkness =
        when(lampLit(1) && lampLit(2) && lampLit(3) && lampLit(4), {hide("black"), hide("dusk"), hide("darknote")},
             forEach(3, 14, [](int n) { return hide(numbered("hit", n)); }));
    const Step power = eachCircuit([](int n) { return when(fuseIn(n), showFrame(numbered("li", n), 2)); });
    View view = ofBooth("bg1", {darkness, link("next1", "zoom3"), power}, "");
    view.hits = {"zoom4",  "zoom5",  "zoom6",  "zoom8",  "zoom9",  "zoom14", "zoom19",
                 "zoom29", "zoom32", "zoom36", "zoom38", "zoom40", "zoom43", "zoom28"};
    return view;
}

Step fuseHolder(int circuit) {
    return {target(circuit), hideOnce(fuseIn(circuit), numbered("hitstobj", circuit))};
}

std::vector<View> views() {
    return {
        mainView(),
        ofBooth("zoom4", forEach(14, 17, [](int n) { return piece(Fuses, n); })), // the shelf of spares
        ofBooth("zoom5", eachCircuit(fuseHolder)),                                // the fuse board
        ofBooth("zoom6", pickup(Screwdriver)),                                    // the tool box
        ofBooth("zoom8"),                                                         // the vent
        ofBooth("zoom9"),                                                         // the drawer
        ofBooth("zoom14", linkUntil("zss4", "zoom15", keyCabinetOpen)),           // the key cabinet
        ofBooth("zoom15", {}, "zoom14"),
        ofBooth("zoom19", set(reelNoticeSeen)),                     // the notice about reels
        ofBooth("zoom28", set(lightBoxSeen)),                       // the light box
        ofBooth("zoom29", when(amplifierOpen, goToView("zoom30"))), // the amplifier, shut
        ofBooth("zoom30"),                                          // and open
        ofBooth("zoom32"),                                          // the sign board
        ofBooth("zoom36", set(signChartSeen)),                      // its chart
        ofBooth("zoom38", linkUntil("zss5", "zoom39", safeOpen)),   // the safe
        ofBooth("zoom39", {}, "zoom38"),
        ofBooth("zoom40"), // the peep show
        ofBooth("zoom43"), // the exit

        ofStore("zoom3", "", {hideBack(), link("next2", "bg1"), link("zss1", "zoom20"), link("zss2", "zoom41")}),
        ofStore("zoom17", "zoom3"),                                                // the film locker
        ofStore("zoom20", "zoom3", linkUntil("zss51", "zoom22", reelsOnSpindles)), // the rewinder
        ofStore("zoom22", "zoom20"),
        ofStore("zoom41", "zoom3", linkUntil("zss6", "zoom42", tokenCupboardOpen)), // the token cupboard
        ofStore("zoom42", "zoom41"),
    };
}

Condition signHasAllValves() {
    return valveIn(1) && valveIn(2) && valveIn(3);
}

UseRule fuseRule(int circuit) {
    return {.object = Fuses,
            .target = circuit,
            .sets = fuseIn(circuit),
            .effect = {hide(numbered("hitstobj", circuit)), showFrame(numbered("butt.bt", circuit), 2)},
            .fate = Fate::Spent};
}

UseRule valveRule(Object valve, int socket) {
    return {
        .object = valve,
        .target = 7,
        .sets = valveIn(socket),
        .effect = {showFrame(numbered("place8.p", socket), 2), when(signHasAllValves(), showFrame("place8", 2))}};
}

/// The target, its flag and its prop share one number.
UseRule unlocks(Object object, int place) {
    return {
        .object = object, .target = place, .sets = use(place), .effect = showFrame(numbered("place", place), 2)};
}

std::vector<UseRule> useRules() {
    return {
        fuseRule(1),
        fuseRule(2),
        fuseRule(3),
        fuseRule(4),
        unlocks(Screwdriver, 5),
        unlocks(DrawerKey, 6),
        valveRule(LockerValve, 1),
        valveRule(AmplifierValve, 2),
        valveRule(CannedValve, 3),
        {.object = Tokens, .target = 11, .effect = nextFrame("place11"), .fate = Fate::Spent},
        unlocks(ExitKey, 16),
        unlocks(LockerKey, 17),
    };
}

/// Frame 2 of a prop that has been unlocked: its handle opens it, for good.
Step openedByHandle(std::string handle, const Flag& opened, Step onPull = {}) {
    return movesOn({.hotSpot = std::move(handle), .sets = opened, .from = 2, .to = 3, .also = std::move(onPull)});
}

Step lamp(const Flag& lit) {
    const Step thinDarkness = [](const Scene& scene) {
        const Clip black = scene["/black"];
        black.tween({.alpha = black.pose().alpha - 0.2}, 500ms);
    };
    return openedByHandle("zs7", lit, thinDarkness);
}

Step ventUnscrews() {
    return {onFrame(1, target(5)), openOnce(ventUnscrewed), openedByHandle("zs4", ventOpen),
            onFrame(3, pickup(DrawerKey))};
}

Step drawerUnlocks() {
    return container({.target = 6,
                      .opened = drawerUnlocked,
                      .offers = pickup(Programme),
                      .steps = {.to = 3, .blocker = std::nullopt}});
}

Step lockerShelves() {
    return {pickup(TopReel), pickup(MiddleReel), pickup(LockerValve), pickup(BottomReel)};
}

/// From the turn of its key until it stands open, there is no way off the second wall.
Step lockerOpens() {
    return {onFrame(1, target(17)), openOnce(lockerUnlocked, 5),
            onFrame(2, {hide("/next2"), hide("/zss1"), hide("/zss2"), onClick("zs25", showFrame(3))}),
            stepping({.from = 3}),
            onFrame(5, {show("/next2"), show("/zss1"), show("/zss2"), link("zss3", "zoom17"), lockerShelves()})};
}

Step rewinderFills() {
    const auto restore = [](int n) { return when(spindleFilled(n), showFrame(numbered("puz.w", n), 2)); };
    return {onFrame(1, forEach(1, 3, restore)), openOnce(reelsOnSpindles, 5), onFrame(5, pickup(FilmCan))};
}

Step signBoardFills(Step offers) {
    const auto restore = [](int n) { return when(valveIn(n), showFrame(numbered("p", n), 2)); };
    return {
        onFrame(1, {forEach(1, 3, restore), when(signSpelt, showFrame(3), when(signHasAllValves(), showFrame(2)))}),
        onFrame(3, std::move(offers))};
}

/// Each token brings on the next scene.
Step showsScenes() {
    return onFrame(1, forEach(1, 4, [](int n) { return when(tokenSpent(n), showFrame(n + 1)); }));
}

Step countsTokens() {
    return forEach(1, 4, [](int n) { return onFrame(n + 1, set(tokenSpent(n))); });
}

Step exitOpens(Step onceOpen) {
    return {onFrame(1, target(16)), openOnce(exitUnlocked), openedByHandle("zs5", exitOpen, hideOptions()),
            onFrame(3, std::move(onceOpen))};
}

Puzzle lock(Condition gate, Step solved, std::optional<Time> start = 100ms) {
    return {.start = start, .gate = std::move(gate), .atOnce = interstitial(), .solved = std::move(solved)};
}

Behaviours behaviours() {
    const DialLock swallowButtons{.goal = {4, 2, 1, 3}, .buttonsStep = "l"};
    return {
        {lamp1, lamp(lampLit(1))},
        {lamp2, lamp(lampLit(2))},
        {lamp3, lamp(lampLit(3))},
        {lamp4, lamp(lampLit(4))},
        {vent, ventUnscrews()},
        {drawer, drawerUnlocks()},
        {locker, lockerOpens()},
        {rewinder, rewinderFills()},
        {signBoard, {onFrame(1, target(7)), signBoardFills(pickup(TicketWallet))}},
        {peepShow, {onFrame(1, target(11)), countsTokens(), showsScenes()}},
        {keyCabinet, onFrame(2, pickup(LockerKey))},
        {safe, onFrame(2, pickup(ExitKey))},
        {tokenCupboard, onFrame(2, forEach(12, 15, [](int n) { return piece(Tokens, n); }))},
        {amplifier, {openOnce(amplifierOpen), onFrame(2, pickup(AmplifierValve))}},

        // The exit ends the room on the main view, to which its close-up returns.
        {exitDoor,
         {exitOpens({hide("/next1"), blockForGood(), after(1000ms, showFrame(4))}), onFrame(4, complete())}},
        {exitDoorNear, exitOpens({block(), after(300ms, goToView("bg1"))})},

        // Props as other views show them.
        {lockerInCloseUp, {openOnce(lockerUnlocked, 5), onFrame(5, lockerShelves())}},
        {signBoardFromAfar, signBoardFills(pictureOf(TicketWallet))},
        {peepShowFromAfar, showsScenes()},
        {amplifierFromAfar, {openOnce(amplifierOpen), onFrame(2, pictureOf(AmplifierValve))}},

        {programme, lookSwitch(Programme, "zs3")},
        {ticketWallet, lookSwitch(TicketWallet, "zs2")},
        {filmCan, {lookSwitch(FilmCan), onFrame(2, pickup(CannedValve))}},

        {keyCabinetLock,
         dialLock({.goal = {2, 1, 3, 4}},
                  lock(lookShows(Programme, 2), {set(keyCabinetOpen), freefun(1), goToView("zoom14")}))},
        {safeLock, dialLock({.goal = {4, 2, 1, 3}},
                            lock(lookShows(TicketWallet, 2), {set(safeOpen), freefun(2), goToView("zoom38")}))},
        {tokenCupboardLock,
         dialLock({.goal = {6, 4, 2, 5}}, lock(lightBoxLit, {set(tokenCupboardOpen), goToView("zoom41")}))},
        {spindles, reelSpindles()},
        {amplifierLock,
         dialLock(swallowButtons, lock(lightBoxSeen, {set(amplifierOpen), goToView("zoom30")}, std::nullopt))},
        {signTiles, signLetters()},
        // Set right, the light box lights the tokens under its arrows, which are the code of the token cupboard.
        {lightBoxLock, dialLock(swallowButtons, lock(lightBoxSeen, {set(lightBoxLit), showFrame("lit", 2)}, 0ms))},
    };
}

} // namespace
} // namespace room14

engine::RoomDefinition level14() {
    using namespace room14;
    return {
        .number = 14,
        .variant = {.panels = slidingAcross(), .completion = scoredWithAnAdLater},
        .objects = Tokens,
        .views = views(),
        .panels = {{.object = Programme}, {.object = TicketWallet}, {.object = FilmCan, .usedUp = th(CannedValve)}},
        .useRules = useRules(),
        .freeRules = {{.operation = 1, .object = Programme, .when = keyCabinetOpen, .guard = fr(3)},
                      {.operation = 2, .object = TicketWallet, .guard = fr(4)}},
        .stacks = {{.object = Fuses, .pieces = 4},
                   {.object = Tokens, .pieces = 4, .pieceTaken = {"gg"}, .complete = {"ggvarr"}}},
        .behaviours = behaviours(),
        .finished = exitOpen};
}

} // namespace tallowby::rooms
