// Room 6, the retired stage magician's parlour.
#include "chance/shuffle.hpp"
#include "engine/engine.hpp"
#include "rooms/room06/memory_game.hpp"
#include "rooms/room06/objects.hpp"

namespace tallowby::rooms {

namespace room06 {
namespace {

using namespace engine;
using display::numbered;

constexpr Family gap{"gap"};
// A flag made from the bare word, apart from the numbered ones that the family gives.
const Flag lampLit{"gap"};
const Flag hatLifted = gap(1);
const Flag televisionOn = gap(2);
const Flag programmeOpen = gap(3);
const Flag lidOpen = gap(4);
const Flag switchedOn = gap(5);
const Flag envelopeOpen = gap(6);
const Flag keysPressed = gap(11);
const Flag cardsPlaced = gap(15);
const Flag trayOpen = gap(16);

// Fourteen cards take targets 7 to 20, four boxes 21 to 24 and four batteries 25 to 28. The ranges
// touch, so a fifteenth card would land on target 21, which is the first box.
constexpr int cardSlots = cards.size();
constexpr int boxes = tokens.size();
// Each trick box yields one battery piece, so the two counts must stay equal.
constexpr int batteries = boxes;

// Joins a run of use flags: allUsed(25, 28) is use(25), use(26), use(27) and use(28) together.
// first must not be above last, because the recursion ends where the two are equal.
Condition allUsed(int first, int last) {
    return first == last ? Condition(use(last)) : use(first) && allUsed(first + 1, last);
}

Condition allCardsIn() {
    return allUsed(cardTarget(1), cardTarget(cardSlots));
}

Condition allBatteriesIn() {
    return allUsed(batteryTarget(1), batteryTarget(batteries));
}

// Both the room definition and bg1 take this test. In bg1 it brings up door frame 8, where door()
// calls complete(), so a change here moves both at once.
Condition finished() {
    return medallionFitted && keysPressed && doorUnlocked;
}

// The prefix is the path to the card clips as seen from the view: butt.s in parlour(), where the
// case is part of the scene, and card.s in zoom14, which shows the case itself.
Step showCards(const std::string& prefix) {
    return forEach(1, cardSlots,
                   [&](int slot) { return when(use(cardTarget(slot)), showFrame(numbered(prefix, slot), 2)); });
}

Step showBatteries(const std::string& prefix) {
    return forEach(1, batteries, [&](int battery) {
        return when(use(batteryTarget(battery)), showFrame(numbered(prefix, battery), 2));
    });
}

/// Most views are the same scene from nearer or farther, so each keeps all of it up to date. Which of the
/// pickups are within reach of a view is up to the content.
Step parlour() {
    // Order matters where two steps name the same clip, as the later one must win: the sofa goes
    // to frame 4 once cut and to 5 once th(TriangleToken) holds, and cd1.cd to 3 for the open tray
    // and 6 for the disc. The two pickup ranges cover the poster tile, the hexagon and cross
    // tokens, the dagger and the fourteen cards. The other objects are offered in behaviours(), on
    // the frame that reveals them.
    return {forEach(1, 3, [](int object) { return pickup(object); }),
            forEach(8, 22, [](int object) { return pickup(object); }),
            when(posterWhole, showFrame("puzz", 3), when(posterTileFitted, showFrame("puzz", 2))),
            when(bulbCompartmentOpen, showFrame("tab1", 2)),
            when(envelopeCompartmentOpen, showFrame("tab2", 2)),
            when(windingKeyCompartmentOpen, showFrame("tab3", 2)),
            when(discCompartmentOpen, showFrame("tab4", 2)),
            when(bulbFitted, showFrame("light", 3)),
            when(automatonWound, playFrom("hand", 2)),
            when(cardCaseOpen, {showFrame("butt", 2), showCards("butt.s")}),
            when(sofaCut, showFrame("sofa", 4)),
            when(th(TriangleToken), showFrame("sofa", 5)),
            when(wandCompartmentOpen, showFrame("sofa.cup1", 2)),
            when(doorKeyCompartmentOpen, showFrame("sofa.cup2", 2)),
            when(hatLifted, showFrame("quil", 2)),
            when(trayOpen, showFrame("cd1.cd", 3)),
            when(discInserted, showFrame("cd1.cd", 6)),
            when(televisionOn, showFrame("tv", 2)),
            forEach(1, boxes, [](int box) { return when(use(boxTarget(box)), showFrame(numbered("d", box), 3)); }),
            when(pairsMatched, showFrame("match1", 2)),
            when(medallionFitted, showFrame("door", 4)),
            when(keypadSolved, showFrame("door", 5))};
}

// The view's own script follows parlour(), so it has the last word on a shared clip: zoom29 puts
// the door on frame 7 after parlour() has put it on 4 or 5.
View closeUp(std::string label, Step script = {}, std::string back = "bg1") {
    return {.label = std::move(label), .back = std::move(back), .script = {parlour(), std::move(script)}};
}

// Entries in bare braces leave parlour() out, as they show a lock, a board or the inside of the
// card case instead of the scene. Most of them are reached through linkUntil(), whose flag is the
// one that the puzzle sets when solved, so the way in closes behind a finished puzzle.
std::vector<View> views() {
    return {
        {.label = "bg1",
         .script = {parlour(), when(finished(), {blockForGood(Blocker::Panel), showFrame("door", 8)})},
         .hits = {"zoom1",  "zoom20", "zoom3",  "zoom21", "zoom15", "zoom7",  "zoom32", "zoom35",
                  "zoom22", "zoom4",  "zoom26", "zoom19", "zoom12", "zoom29", "zoom10", "zoom36",
                  "zoom17", "zoom18", "zoom7",  "zoom9",  "zoom25", "zoom21"}},
        // The card table and its two ends, the window sill, the dove's cage, the rings, the hat and the shelf.
        closeUp("zoom1"),
        closeUp("zoom18"),
        closeUp("zoom25"),
        closeUp("zoom15"),
        closeUp("zoom17"),
        closeUp("zoom19"),
        closeUp("zoom20"),
        closeUp("zoom26"),
        closeUp("zoom3", targetUntilUsed(1)), // the poster
        // The cabinet, its four locks, and the television, lamp and hand on top of it.
        closeUp("zoom4", {linkUntil("ccc1", "zoom5", bulbCompartmentOpen),
                          linkUntil("ccc2", "zoom6", envelopeCompartmentOpen),
                          linkUntil("ccc3", "zoom30", windingKeyCompartmentOpen),
                          linkUntil("ccc4", "zoom31", discCompartmentOpen), link("upp", "zoom22")}),
        {"zoom5", "zoom4"},
        {"zoom6", "zoom4"},
        {"zoom30", "zoom4"},
        {"zoom31", "zoom4"},
        closeUp("zoom22"),
        closeUp("zoom32", targetUntilUsed(2)),
        closeUp("zoom9", targetUntilUsed(3)),
        // The sofa and its two cupboards.
        closeUp("zoom7", targetUntilUsed(5)),
        closeUp("zoom10", linkUntil("oi", "zoom11", wandCompartmentOpen)),
        {"zoom11", "zoom10"},
        closeUp("zoom36", linkUntil("oi1", "zoom33", doorKeyCompartmentOpen)),
        {"zoom33", "zoom36"},
        // The card case.
        closeUp("zoom12", targetUntilUsed(4)),
        {"zoom14",
         "zoom12",
         {forEach(cardTarget(1), cardTarget(cardSlots), targetUntilUsed), showCards("card.s"),
          when(allCardsIn(), set(cardsPlaced))}},
        // The trick boxes.
        closeUp("zoom21", link("ccc5", "zoom27")),
        closeUp("zoom27", forEach(boxTarget(1), boxTarget(boxes), targetUntilUsed), "zoom21"),
        // The pairs board.
        closeUp("zoom35", linkUntil("pp", "zoom28", pairsMatched)),
        {"zoom28", "zoom35"},
        // The door and its keypad.
        closeUp("zoom29", {targetUntilUsed(29), when(doorUnlocked, showFrame("door", 7))}),
        {"zoom34", "bg1"},
    };
}

std::vector<Panel> panels() {
    // Changes the clip in the panel and the look of the object together, so that the two agree.
    const auto showBoth = [](int frame) -> Step {
        return {showFrame("panel31.obj31", frame), setLook(SpiritBox, frame)};
    };
    // The steps of the spirit box depend on their order. With the lid open and all four batteries
    // in, both tests hold, and frame 3 has to be set after frame 2.
    return {
        {.object = Programme, .parked = {{-1789.4, 353.7}}},
        {.object = Envelope, .parked = {{-1989.4, 393.9}}},
        {.object = SpiritBox,
         .onClose = {when(lidOpen, {showBoth(2), showBatteries("storagedevice.stobj31.cat.s")}),
                     when(allBatteriesIn(), showBoth(3))},
         .parked = {{-1989.4, 393.9}}},
    };
}

// One target number ties the rule together: useOn(Bulb, 2, ...) accepts the bulb on target 2, sets
// use(2), which is bulbFitted, and hides hitstobj2. The flag is what the scripts of the views read
// on later visits.
UseRule useOn(int object, int target, Step effect) {
    return {.object = object,
            .target = target,
            .sets = use(target),
            .effect = {std::move(effect), hide("?" + numbered("hitstobj", target))}};
}

// The test is made after the wait, when this card's own flag counts too, and it passes whichever
// card is the last. zoom14 also sets cardsPlaced on entry if all cards are in, so the flag does
// not hang on this delayed step alone.
UseRule placeCard(int card, int slot) {
    return useOn(card, cardTarget(slot),
                 {showFrame(numbered("card.s", slot), 2),
                  after(300ms, when(allCardsIn(), {set(cardsPlaced), interstitial()}))});
}

// There is one rule for each of targets 25 to 28, and all of them name the same Batteries object,
// so no battery belongs to a particular place. The paths start at panel31.obj31 because the clips
// lie inside the panel, which is why useOn() does not serve here.
UseRule placeBattery(int battery) {
    const int target = batteryTarget(battery);
    return {.object = Batteries,
            .target = target,
            .sets = use(target),
            .effect = {showFrame(numbered("panel31.obj31.cat.s", battery), 2),
                       hide(numbered("panel31.obj31.hitstobj", target)),
                       after(300ms, when(allBatteriesIn(), {showFrame("panel31.obj31", 3), interstitial()}))},
            .fate = Fate::Spent};
}

// The effects start an animation on an early frame, while parlour() shows where it ended: the disc
// starts on 4 and settles on 6, the medallion goes from 2 to 4, the bulb from 2 to 3 and the
// dagger's cut from 2 to 4. If the end frame of one changes, the other place must follow.
std::vector<UseRule> useRules() {
    std::vector<UseRule> rules{
        useOn(PosterTile, 1, showFrame("puzz", 2)),
        useOn(Bulb, 2, showFrame("light", 2)),
        useOn(WindingKey, 3, playFrom("hand", 2)),
        useOn(Wand, 4, showFrame("butt", 2)),
        useOn(Dagger, 5, showFrame("sofa", 2)),
        useOn(Disc, 6, showFrame("cd1.cd", 4)),
        useOn(Medallion, 29, showFrame("door", 2)),
        useOn(DoorKey, 30, {showFrame("door", 6), hideOptions(), freeobject(DoorKey), interstitial()}),
    };
    // The slot comes from the position in cards, so the order of that array is the solution:
    // object 8 comes first and fits target 7, object 20 comes last and fits target 20.
    for (int slot = 1; const int card : cards)
        rules.push_back(placeCard(card, slot++));
    // box is read twice in the call and is therefore raised on its own line. An increment among
    // the arguments would make the result depend on their order of evaluation, which C++ leaves
    // open.
    for (int box = 1; const Object token : tokens) {
        rules.push_back(useOn(token, boxTarget(box), showFrame(numbered("d", box), 2)));
        ++box;
    }
    for (int battery = 1; battery <= batteries; ++battery)
        rules.push_back(placeBattery(battery));
    return rules;
}

// The operation numbers are those that the solved steps pass to freefun(). quil2 sets
// bulbCompartmentOpen and then calls freefun(2), which concerns the programme, the very object
// whose flag gates quil2. The flag has to be set before the call, as the rule tests it.
std::vector<FreeRule> freeRules() {
    return {
        {.operation = 2, .object = Programme, .when = bulbCompartmentOpen, .guard = programmeFreed},
        {.operation = 7, .object = Envelope, .when = doorKeyCompartmentOpen, .guard = envelopeFreed},
        {.operation = 9, .object = SpiritBox, .when = keypadSolved, .guard = spiritBoxFreed},
    };
}

Step blockedSteps(int to) {
    return stepping({.to = to, .blocker = Blocker::Sequence});
}

// Frame 2 is the open state, which parlour() shows once the compartment's flag is set, so the
// object is not on offer before its lock is solved.
Step compartment(Object object) {
    return onFrame(2, pickup(object));
}

// Using the token shows frame 2, the clip steps on to 3, and the battery is offered there. Box 1
// gives piece 25 + 1 = 26, the number of Batteries itself, and the enum leaves 27 to 29 free for
// the other three.
Step trickBox(int box) {
    return {blockedSteps(3), onFrame(3, piece(Batteries, batteryPiece(box)))};
}

/// The player lifts its own blocker, so it does not matter whether the view shows the television.
Step discPlayer() {
    // The block set on frame 4 has to outlast the steps to frame 6 and the 300 ms after them, so
    // stepping() gets no blocker of its own and switchOn lifts the block at the end. A later visit
    // starts on frame 6, where the test of televisionOn keeps all this from happening again.
    const Step switchOn = {unblock(Blocker::Sequence), set(televisionOn), showFrame("/tv", 2)};
    return {onFrame(1, onClick("ccd", showFrame(3))), onFrame(3, {set(trayOpen), targetUntilUsed(6)}),
            onFrame(4, block(Blocker::Sequence)), stepping({.from = 4, .to = 6, .blocker = std::nullopt}),
            onFrame(6, after(300ms, when(!Condition(televisionOn), switchOn)))};
}

// The frame is the stage that the door has reached. The medallion takes it from 2 to 4, which
// leads to the keypad; 5 accepts the key; 6 and 7 send the player to bg1, and 8 completes the room
// there. zoom29 shows 7 when the key has already been used, so a player who enters it then is sent
// on as well.
Step door() {
    return {blockedSteps(4),
            onFrame(4, link("ps", "zoom34")),
            onFrame(5, target(30)),
            onFrame(6, {blockForGood(), after(300ms, showFrame(7))}),
            onFrame(7, after(300ms, goToView("bg1"))),
            onFrame(8, complete())};
}

// No step here leads from frame 2 to frame 3: placeBattery() makes that move once all four
// batteries are in. The switch on frame 3 then sets switchedOn, which the keypad's gate requires.
Step spiritBox() {
    return {
        movesOn({.hotSpot = "pkl", .sets = lidOpen, .forGood = false}),
        onFrame(2, {forEach(batteryTarget(1), batteryTarget(batteries), targetUntilUsed), showBatteries("cat.s")}),
        movesOn({.hotSpot = "pkl1", .sets = switchedOn, .from = 3, .to = 4, .forGood = false})};
}

/// Frame 1 is the hand run down, so it goes round from frame 2.
void keepSpelling(const Scene& scene) {
    // The handler runs long after this call has returned, so it holds its own copy of the clip and
    // no reference to scene.
    scene.self.onFrame(scene.self.frameCount(), [hand = scene.self] { hand.playFrom(2); });
}

void scatterTiles(const Scene& scene) {
    // A shuffle of 1 to 9 gives each tile a different frame, so no piece of the picture appears
    // twice.
    const auto frames = chance::shuffledNumbers(1, 9, scene.room.host().chance());
    for (int tile = 1; const int frame : frames)
        scene[numbered("s", tile++)].goTo(frame);
}

// The record is read when the step runs, not when it is made, so it shows what the pairs game has
// written since. The shared pointer keeps the array alive for as long as the step exists.
Step showRecord(std::shared_ptr<const CardRecord> record) {
    return [record = std::move(record)](const Scene& scene) {
        for (int card = 1; const int frame : *record)
            scene[numbered("?match2.s", card++)].goTo(frame);
    };
}

// The common form of this room's puzzles: the interstitial comes at once, and the solved step
// follows after the delay. quil1 and quil8 pass an empty gate because no clue has to be seen
// first.
Puzzle puzzle(Time start, Condition gate, Time delay, Step solved) {
    return {.start = start,
            .gate = std::move(gate),
            .atOnce = interstitial(),
            .delay = delay,
            .solved = std::move(solved)};
}

// The gate is the flag of the clue, so the right numbers are not enough: quil4 wants 18, 9, 19, 8
// and a wound automaton.
Step lock(Goal goal, Flag gate, Step solved) {
    return dialLock({.goal = std::move(goal)}, puzzle(0ms, std::move(gate), 100ms, std::move(solved)));
}

/// The ninths are dealt as the poster is shown, so it never shows one ninth nine times before the deal.
Step posterTiles() {
    Puzzle tiles = puzzle(0ms, {}, 300ms, {set(posterWhole), showFrame("/puzz", 3)});
    tiles.start = std::nullopt;
    return tileSwap({.tiles = 9}, std::move(tiles));
}

// Solved steps set their flags before goToView(), because the script of the view entered reads
// them: quil3 sets windingKeyCompartmentOpen, and zoom4 then shows tab3 open. quil9 sets two
// flags, keysPressed for finished() and keypadSolved for frame 5 of the door.
Behaviours behaviours() {
    // quil8 writes this record and PairsBoard reads it, so both must be given the same one. With
    // separate records the board could not show the cards as the game left them.
    const auto record = std::make_shared<CardRecord>();
    return {
        {"Poster", onFrame(3, pickup(Programme))},
        {"ScatteredTiles", scatterTiles},
        {"BulbCompartment", compartment(Bulb)},
        {"EnvelopeCompartment", {compartment(Envelope), compartment(SpiritBox)}},
        {"WindingKeyCompartment", compartment(WindingKey)},
        {"DiscCompartment", compartment(Disc)},
        {"WandCompartment", compartment(Wand)},
        {"DoorKeyCompartment", compartment(DoorKey)},
        {"Lamp", {blockedSteps(3), onFrame(3, set(lampLit))}},
        {"Automaton", keepSpelling},
        {"CardCase", onFrame(2, link("py", "zoom14"))},
        {"DiscPlayer", discPlayer()},
        {"Sofa", {blockedSteps(4), onFrame(4, pickup(TriangleToken))}},
        {"Hat", {onFrame(1, onClick("pil", showFrame(2))), onFrame(2, {set(hatLifted), pickup(CrescentToken)})}},
        {"TrickBox1", trickBox(1)},
        {"TrickBox2", trickBox(2)},
        {"TrickBox3", trickBox(3)},
        {"TrickBox4", trickBox(4)},
        {"PairsBoard", onFrame(2, {pickup(Medallion), showRecord(record)})},
        {"Door", door()},

        {"Programme", {lookSwitch(Programme, "pb"), onFrame(2, set(programmeOpen))}},
        {"Envelope", {lookSwitch(Envelope, "pb"), onFrame(2, set(envelopeOpen))}},
        {"SpiritBox", spiritBox()},

        {"quil1", posterTiles()},
        {"quil2", lock({4, 3, 2, 1}, programmeOpen, {set(bulbCompartmentOpen), freefun(2), goToView("zoom4")})},
        {"quil3", lock({7, 5, 3, 9}, lampLit, {set(windingKeyCompartmentOpen), goToView("zoom4")})},
        {"quil4", lock({18, 9, 19, 8}, automatonWound, {set(wandCompartmentOpen), goToView("zoom10")})},
        {"quil5", lock({4, 3, 2, 1}, cardsPlaced, {set(discCompartmentOpen), goToView("zoom4")})},
        {"quil6", lock({8, 6, 9, 7}, televisionOn, {set(envelopeCompartmentOpen), goToView("zoom4")})},
        {"quil7", lock({6, 4, 7, 9}, envelopeOpen, {set(doorKeyCompartmentOpen), freefun(7), goToView("zoom36")})},
        {"quil8", memoryGame(record, puzzle(300ms, {}, 900ms, {set(pairsMatched), goToView("zoom35")}))},
        {"quil9", orderedPresses({.buttons = 12,
                                  .order = {1, 2, 3, 4},
                                  .gateAt = OrderedPresses::AtLastPress,
                                  .light = OrderedPresses::ButtonGlows},
                                 puzzle(300ms, switchedOn, 200ms,
                                        {set(keysPressed), set(keypadSolved), freefun(9), goToView("zoom29")}))},
    };
}

} // namespace
} // namespace room06

engine::RoomDefinition level6() {
    using namespace room06;
    // Medallion has the highest number in the enum, so an object added after it would have to
    // replace it here.
    return {.number = 6,
            .variant = longBar(),
            .objects = Medallion,
            .views = views(),
            .panels = panels(),
            .useRules = useRules(),
            .freeRules = freeRules(),
            .stacks = {{.object = Batteries,
                        .pieces = batteries,
                        .piecePrefix = "thingss",
                        .pieceTaken = {"k"},
                        .complete = {"gvar"},
                        .countField = "battery_txt"}},
            .behaviours = behaviours(),
            .finished = finished()};
}

} // namespace tallowby::rooms
