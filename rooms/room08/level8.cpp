// Room 8, the comet-hunter's observatory after hail broke the skylight.
#include "engine/engine.hpp"
#include "rooms/room08/classes.hpp"
#include "rooms/room08/objects.hpp"
#include "rooms/room08/puzzles.hpp"

namespace tallowby::rooms {

namespace room08 {
namespace {

using namespace engine;
using display::Event;
using display::numbered;

const Goal emblemCode{1, 4, 2, 4};
const Goal numberCode{4, 8, 10};

/// Every target does the same: the selected object and the view decide.
Step takesObjects(std::string path) {
    return target(anyTarget, std::move(path));
}

/// Once emptied, it is seen standing open from everywhere else; its own close-up finds it shut again, as at first.
Step standsOpen(std::string prop, Condition emptied, int frame, std::string closeUp) {
    return when(std::move(emptied) && !onView(std::move(closeUp)), showFrame(std::move(prop), frame));
}

/// The star plate as it was last left: traced and back over its niche, or lifted out beside it.
Step starPlateAsLeft() {
    // On page13 tracingFrame chooses the plate's frame itself, so a frame forced from here would
    // cut across it.
    const Condition elsewhere = !onView("page13");
    return {when(plateOverNiche && elsewhere, showFrame("photo_frame", 2)),
            when(plateTraced && !plateOverNiche && elsewhere, showFrame("photo_frame", 3))};
}

/// Most views are the same scene from nearer or farther, so each keeps all of it up to date. The glass under the
/// cushion is also found in the green cabinet; once taken there, none shows under the cushion.
Step refreshScene() {
    // Later steps win where two set the same prop. With both shutters open sun_mc goes to 2, then
    // 3, and ends on 4, so the line for both must stay after the single ones. The cupboard is left
    // alone while secondDoorOpen is set, because its own first frame then sends it on to frame 3.
    return {standsOpen("cupboard", n(Planet) && !secondDoorOpen, 2, "page9"),
            standsOpen("com_pass", n(RightCrank), 4, "com_page"),
            standsOpen("dial_cabinet", n(CometChart), 2, "page14"),
            standsOpen("drawer1", n(Eyepiece), 2, "page25"),
            standsOpen("drawer2", n(Inkwell), 2, "page24"),
            pictureOf(Lodestone),
            pictureOf(Almanac),
            pictureOfPiece(Glass, 1),
            when(leftShutterOpen, {showFrame("handle1", 3), showFrame("sun_mc", 2)}),
            when(rightShutterOpen, {showFrame("handle2", 3), showFrame("sun_mc", 3)}),
            when(leftShutterOpen && rightShutterOpen, showFrame("sun_mc", 4)),
            starPlateAsLeft(),
            hideOnce(q(7), "?chair.char.tip"),
            hideOnce(cometChartSeen, "cupboard.round1.guard"),
            when(needleSet, showFrame("cupboard.round1", 2)),
            when(doorUnlocked, showFrame("door_mc", 2))};
}

// The shared refresh runs before the view's own script, so the script has the last word on a prop
// that both touch.
View closeUp(std::string label, Step script = {}, std::string back = "main_page") {
    return {.label = std::move(label), .back = std::move(back), .script = {refreshScene(), std::move(script)}};
}

std::vector<View> views() {
    return {
        {.label = "main_page",
         .script = {refreshScene(), hideOnce(n(DoorKey), "hit13")},
         .hits = {"page2",  "page2",  "page3",  "page4",  "page5",  "page6",  "page7",  "",       "page9",
                  "page9",  "page9",  "page12", "page13", "page14", "page15", "page16", "page17", "page18",
                  "page20", "page20", "page20", "page22", "page23", "page24", "page25", "page26"}},
        closeUp("page2", {pickup(Lodestone), pickup(Almanac)}),
        closeUp("page3"), // the picture of a nebula
        closeUp("page4"), // the pot
        {"open_cup",
         "",
         {pickup(Clockwork), onPress("te_cu", {clear(cupSeenFromPot), set(potLidReplaced), goToView("page4")})}},
        closeUp("page5"), // the chair
        closeUp("page6"), // the leaning book
        closeUp("page7",
                when(boxSeen, goToView("com_page"), onPress("com_mc", {set(boxSeen), goToView("com_page")}))),
        closeUp("com_page", {}, ""),
        closeUp("page9"), // the two-door cabinet
        {"astro_page", "page9"},
        closeUp("page12"), // the beaker
        closeUp("page13", {takesObjects("photo_frame"), when(quillFitted, showFrame("photo_frame", 2)),
                           when(plateTraced, showFrame("photo_frame", 4))}),
        closeUp("page14"), // the cabinet with two dials
        closeUp("page15", when(leftShutterOpen && rightShutterOpen, goToView("sun_dial"))),
        closeUp("sun_dial", set(sunDialSeen), ""),
        closeUp("page16", takesObjects("hand")),
        closeUp("page17", takesObjects("handle2")),
        closeUp("page18", link("s_hit", "sphere_page", Event::Down)),
        closeUp("sphere_page"),
        closeUp("page20", piece(Glass, 1)), // the telescope
        {"sky_page", "main_page"},
        closeUp("page22", {link("d_hit", "page14", Event::Down), piece(Glass, 1)}),
        closeUp("page23"), // the quill
        closeUp("page24"), // the drawer of numbers
        {"drawnum", "page24"},
        closeUp("page25"), // the drawer of emblems
        {"draw_pass", "page25"},
        closeUp("page26"), // the door
        {"door_page", "page26"},
    };
}

std::vector<Panel> panels() {
    // The loop below keeps a panel's object selected, so closing has to drop the selection once
    // the content is spent: the lens or the left crank taken, or the quill dipped. Otherwise an
    // object that leaves the bar could still be the selected one.
    const Step deselect = [](const Scene& scene) { scene.room.deselect(); };
    std::vector<Panel> panels = {
        {.object = Almanac,
         .number = 1,
         .onClose = {when(almanacOpen, setLook(Almanac, 2)), when(n(Lens), deselect)}},
        {.object = StarChart, .number = 2, .onClose = when(starCaseOpen, setLook(StarChart, 4))},
        {.object = CometChart, .number = 3, .onClose = when(cometCaseOpen, setLook(CometChart, 4))},
        {.object = Inkwell,
         .number = 4,
         .onOpen = set(inkwellOpened),
         .onClose = when(quillDipped, {setLook(Inkwell, 2), deselect})},
        {.object = Clockwork,
         .number = 5,
         .onClose = {when(clockworkOpen, setLook(Clockwork, 2)), when(n(LeftCrank), deselect)}},
    };
    // The object that opened a panel stays selected while it is open.
    for (Panel& panel : panels)
        panel.keepsSelection = true;
    return panels;
}

std::vector<UseRule> useRules() {
    std::vector<UseRule> rules;
    // A rule that fits but is not free to act only takes the glow off its object.
    const auto add = [&rules](Object object, const Condition& fits, Flag done, Step effect,
                              const Condition& free = !panelIsOpen()) {
        // The kept rule below has the wider condition and fits whenever this one does, so this one
        // has to come first in the list.
        rules.push_back(
            {.object = object, .when = fits && free, .sets = std::move(done), .effect = std::move(effect)});
        rules.push_back({.object = object, .when = fits, .fate = Fate::Kept});
    };
    // Frame 2 is where the prop works: worksOnce waits there and goes on to frame 3 by itself, so
    // the rule need not show the resting frame. The same split holds for the orrery's arm and,
    // through crank(), for the two shutter handles.
    add(Lodestone, onView("com_page"), boxUnlocked, showFrame("com_pass", 2));
    add(Planet, onView("sphere_page"), orreryRuns, showFrame("arm_mc", 2));
    add(Lens, onView("page20") && eyepieceFitted, lensFitted, showFrame("tele_scope", 4));
    add(LeftCrank, onView("page16"), leftShutterOpen, showFrame("handle1", 2));
    add(RightCrank, onView("page17"), rightShutterOpen, showFrame("handle2", 2));
    add(Eyepiece, onView("page20"), eyepieceFitted, showFrame("tele_scope", 3));
    // The ink is inside the inkwell's panel, so this rule alone needs an open panel, where the
    // others are held back by one. In place of a view it tests inkwellOpened, which the panel sets
    // as it opens.
    add(Quill, inkwellOpened, quillDipped, showFrame("panel4_mc.ink_mc", 2), panelIsOpen());
    add(DoorKey, onView("door_page"), doorUnlocked, {showFrame("door1_mc", 2), interstitial()});
    add(InkedQuill, onView("page13") && starChartMarked, quillFitted, showFrame("photo_frame", 2));
    return rules;
}

/// An object leaves the bar as soon as what it held has been taken.
std::vector<FreeRule> freeRules() {
    // e(2) and e(3) are not used here because twoDoorCabinet and tracingFrame set them as they
    // free the charts themselves. e(6) and e(7) are taken too, by clockworkOpen and
    // plateOverNiche, so a new guard needs another number.
    return {{.object = Almanac, .when = n(Lens), .guard = e(1)},
            {.object = Inkwell, .when = n(InkedQuill), .guard = e(4)},
            {.object = Clockwork, .when = n(LeftCrank), .guard = e(5)}};
}

Step showCode(std::string prefix, Goal code) {
    // Dials are numbered from 1 but the code is indexed from 0. For 1, 4, 2, 4 the first dial gets
    // frame 1, the second frame 4, the third frame 2 and the fourth frame 4.
    return forEach(1, static_cast<int>(code.size()),
                   [&](int dial) { return showFrame(numbered(prefix, dial), code[dial - 1]); });
}

/// The dials of a lock wherever they are seen: behind a guard until the clue has been found, and set once solved.
Step codeFace(std::string prefix, Goal code, Flag clue, Flag solved) {
    return onFrame(1, {hideOnce(std::move(clue), "guard"),
                       when(std::move(solved), showCode(std::move(prefix), std::move(code)))});
}

/// It tests its clue only as it is shown.
Step codeLock(const std::string& prefix, const Goal& code, const Flag& clue, const Flag& solved, Puzzle puzzle) {
    puzzle.start = std::nullopt;
    // The face is laid out in every case, but the dials are wired only with the clue found and the
    // lock unsolved, so a lock solved earlier just shows its code.
    return {codeFace(prefix, code, clue, solved),
            when(clue && !solved, dialLock({.goal = code, .prefix = prefix}, std::move(puzzle)))};
}

// Armed from two places: by the cabinet's first frame if the dials were set earlier, and by the
// lock itself as it is solved, when the cabinet already stands on that frame and would not run its
// steps again.
Step armCabinetHandle() {
    return onPress("hand", showFrame(2));
}

Step dialCabinetOpens() {
    return {onFrame(1, when(twoDialsSet, armCabinetHandle())), onFrame(2, {pickup(CometChart), piece(Glass, 7)}),
            pressMovesOn(2, "d1_mc", 1), pressMovesOn(2, "d2_mc", 1)};
}

// Frame 1 is shut, 2 has the first door open and 3 the second. While secondDoorOpen is set, frame
// 1 jumps on to 3, so close2 must clear it before going back or the door would spring open again.
// Reaching frame 3 also frees the comet chart, which only the needle lock needed.
Step twoDoorCabinet() {
    return {pressMovesOn(1, "cub_d1", 2),
            onFrame(1, {piece(Glass, 3), link("draw_dig", "astro_page", Event::Down),
                        when(needleSet, onPress("cub_d2", {set(secondDoorOpen), showFrame(3)})),
                        when(secondDoorOpen, showFrame(3))}),
            onFrame(2, pickup(Planet)), pressMovesOn(2, "close1", 1),
            onFrame(3, {set(e(2)), freeobject(CometChart), pickup(StarChart),
                        onPress("close2", {clear(secondDoorOpen), showFrame(1)})})};
}

// The face leads to the lock's view whether or not the lock is solved, while the pull is armed
// only if the flag is already set when frame 1 is entered. A lock must therefore set its flag
// before it returns to the drawer's view.
Step drawer(std::string face, std::string lockView, Flag solved, std::string pull, Object object,
            std::string front) {
    return {onFrame(1, {link(std::move(face), std::move(lockView), Event::Down),
                        when(std::move(solved), onPress(std::move(pull), showFrame(2)))}),
            onFrame(2, pickup(object)), pressMovesOn(2, std::move(front), 1)};
}

// Each frame tests the flag that leads to the next, so a telescope entered on frame 1 with both
// parts fitted passes through 3 and stops on 4, where the lens opens the sky view.
Step takesEyepieceThenLens() {
    return {onFrame(1, {piece(Glass, 2), takesObjects("hit1_mc"), when(eyepieceFitted, showFrame(3))}),
            onFrame(3, {takesObjects("hit2_mc"), when(lensFitted, showFrame(4))}),
            onFrame(4, link("lens", "sky_page", Event::Down))};
}

/// Takes an object on frame 1, moves on frame 2, and rests on frame 3 ever after.
Step worksOnce(std::string part, Flag done, Time pace) {
    return {onFrame(1, takesObjects(std::move(part))), openOnce(std::move(done), 3),
            onFrame(2, after(pace, showFrame(3)))};
}

Step crank() {
    // The refresh names its props from the room's own clip, while this step runs inside the
    // handle, so it is given a scene built on the room. Using a crank changes no view, so without
    // this call sun_mc would keep its old frame.
    const Step openShutter = [](const Scene& scene) { refreshScene()({scene.room, scene.room.clip()}); };
    return onFrame(2, after(200ms, {showFrame(3), openShutter}));
}

// One flag both records the move and restores it: openOnce brings a later visit to frame 2, so a
// piece uncovered but left behind can still be taken.
Step hidesGlass(std::string hotSpot, const Flag& moved, int number) {
    return {pressMovesOn(1, std::move(hotSpot), 2, moved), openOnce(moved), onFrame(2, piece(Glass, number))};
}

// The piece's own taken flag moves the prop on, so no separate flag is needed.
Step holdsGlass(int number) {
    return {onFrame(1, piece(Glass, number)), openOnce(q(number))};
}

// Only the unrolling is remembered, not the cap, so a case closed on frame 2 keeps its old look in
// the bar. Pressing the chart on frame 3 marks it seen, and for the comet chart that is what lets
// the needle be turned.
Step chartCase(std::string cap, std::string roll, Flag unrolled, const std::string& chart, const Flag& seen) {
    return {pressMovesOn(1, std::move(cap), 2), pressMovesOn(2, std::move(roll), 3, std::move(unrolled)),
            onFrame(3, onPress(chart, {set(seen), showFrame(chart, 2)}))};
}

// Closing an unrolled case sets look 4, which hands straight on to 3. Passing through 4 means that
// frame 3 is entered anew, so a chart marked seen since the last close turns up on the icon.
Step chartIcon(std::string chart, Flag seen) {
    return {onFrame(4, showFrame(3)), onFrame(3, when(std::move(seen), showFrame(std::move(chart), 2)))};
}

Step exitDoorOpens() {
    // obj15 is the glass, whose number in Object is 15, so renumbering the objects would hide
    // something else here.
    return {onFrame(1, link("lock", "door_page", Event::Down)), pressMovesOn(2, "lock1", 3),
            onFrame(3, {hide("/inv_box.obj15"), complete()})};
}

Behaviours behaviours() {
    return {
        {cupboardNeedle, needleLock()},
        {pot, turningPot()},
        {photoFrame, tracingFrame()},
        {photoFrameFromAfar, openOnce(plateOverNiche)},
        {cupboard, twoDoorCabinet()},
        {dialCabinet, dialCabinetOpens()},
        {dialCabinetLock, codeLock("p", {3, 3}, sunDialSeen, twoDialsSet,
                                   {.atOnce = {set(twoDialsSet), within("/dial_cabinet", armCabinetHandle())}})},
        {leftShutterHandle, crank()},
        {rightShutterHandle, crank()},
        {telescope, takesEyepieceThenLens()},
        {magnetBox,
         {worksOnce("hit_mc", boxUnlocked, 200ms), pressMovesOn(3, "pass_mc", 4), onFrame(4, pickup(RightCrank)),
          pressMovesOn(4, "pass1_mc", 3)}},
        {orreryArm, worksOnce("sphere", orreryRuns, 100ms)},

        {emblemDrawer, drawer("draw_pw", "draw_pass", emblemCodeFound, "draw_h", Eyepiece, "draw1_h")},
        {emblemDrawerFace, codeFace("d", emblemCode, orreryRuns, emblemCodeFound)},
        {emblemLock,
         codeLock(
             "d", emblemCode, orreryRuns, emblemCodeFound,
             {.atOnce = set(emblemCodeFound), .delay = 500ms, .solved = {goToView("page25"), interstitial()}})},
        {numberDrawer, drawer("draw_num", "drawnum", numberCodeFound, "draw_h2", Inkwell, "draw2_h")},
        {numberDrawerFace, codeFace("s", numberCode, lensFitted, numberCodeFound)},
        {numberLock, codeLock("s", numberCode, lensFitted, numberCodeFound,
                              {.delay = 500ms, .solved = {set(numberCodeFound), goToView("page24")}})},
        {doorLock, {onFrame(1, takesObjects("lock_mc")), openOnce(doorUnlocked)}},
        {door, exitDoorOpens()},

        {nebulaPicture, hidesGlass("galexy", pictureMoved, 5)},
        {beaker, hidesGlass("glas", beakerMoved, 6)},
        {leaningBook, hidesGlass("book", bookMoved, 8)},
        {chair, hidesGlass("char", chairMoved, 7)},
        {sundial, holdsGlass(9)},
        {glassOnFloor, holdsGlass(4)},
        {quillOnDesk, onFrame(1, pickup(Quill))},

        {almanac, {pressMovesOn(1, "book_mc", 2, almanacOpen), onFrame(2, pickup(Lens))}},
        {starCase, chartCase("open1_mc", "p2", starCaseOpen, "chart1", starChartSeen)},
        {cometCase, chartCase("open2_mc", "p1", cometCaseOpen, "chart2", cometChartSeen)},
        {starChartFace, onFrame(2, set(starChartMarked))},
        {inkwell, {onFrame(1, takesObjects("ink")), onFrame(2, pickup(InkedQuill))}},
        {clockwork,
         {pressMovesOn(1, "mach1", 2), pressMovesOn(2, "mach2", 3, clockworkOpen), onFrame(3, pickup(LeftCrank))}},
        {starIcon, chartIcon("chart1", starChartSeen)},
        {cometIcon, chartIcon("chart2", cometChartSeen)},
    };
}

/// While the pointer rests on the glass in the bar, a tip beside it gives the count.
void wireGlassTip(const Scene& scene) {
    const Clip glass = scene.room.bar().object(Glass);
    glass.on(Event::Over, [scene, glass] {
        // Counted at each hover, not once when wired, so the tip follows the pieces taken since.
        const int count = scene.room.piecesInHand(Glass);
        const Clip tip = scene["name_mc"];
        tip["name_txt"].setText(std::to_string(count) + (count == 1 ? " glass piece" : " glass pieces"));
        // Only the height follows the glass, wherever it then stands in the bar; the tip keeps its
        // own x.
        tip.moveTo({tip.position().x, glass.bounds().centre().y});
        tip.show();
    });
    glass.on(Event::Out, [scene] { scene["name_mc"].hide(); });
}

Variant variant() {
    Variant variant = plainObjects();
    variant.names.bar = "inv_box";
    variant.names.sequenceBlocker = variant.names.panelBlocker;
    variant.paging.startShade = std::nullopt;
    variant.startDelay = std::nullopt;
    variant.panels.closeOn = Event::Down;
    variant.panels.keepsSelection = true;
    variant.miss = Miss::Keeps;
    variant.completion = {.savesFirst = false, .hidesBack = true, .stopsClock = false};
    return variant;
}

} // namespace
} // namespace room08

engine::RoomDefinition level8() {
    using namespace room08;
    // Glass is passed as the number of objects, 15, so it has to stay last in Object. Taking the
    // key on page13 shows the back button because the open niche hides it while the key is still
    // there.
    return {.number = 8,
            .variant = variant(),
            .objects = Glass,
            .views = views(),
            .panels = panels(),
            .useRules = useRules(),
            .freeRules = freeRules(),
            .stacks = {{.object = Glass,
                        .pieces = 10,
                        .piecePrefix = "glass",
                        .pieceTaken = q,
                        .complete = {},
                        .countField = "",
                        .onPiece = playFrom("one", 2)}},
            .behaviours = behaviours(),
            .onCreate = wireGlassTip,
            .onTake = {freefun(0), when(n(DoorKey) && onView("page13"), show("back_btn"))}};
}

} // namespace tallowby::rooms
