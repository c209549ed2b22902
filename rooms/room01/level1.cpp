// Room 1, the travelling gem cutter's hotel suite: a salon on the first wall and a bedroom on the second.
#include "engine/engine.hpp"
#include "rooms/room01/classes.hpp"
#include "rooms/room01/laser.hpp"
#include "rooms/room01/number_pad.hpp"
#include "rooms/room01/objects.hpp"
#include "rooms/room01/wall_clock.hpp"

namespace tallowby::rooms {

namespace room01 {
namespace {

using namespace engine;
using display::numbered;

/// Targets 1 to 10 are the slots of the number pad. The mounts and the locks are numbered on from their first.
enum Target { Alarm = 11, Vent, Mirror, FirstMount, FirstLock = FirstMount + 3 };

/// A prop that shows another frame once its flag is set.
struct Prop {
    std::string path;
    Flag flag;
    int frame = 2;

    Step changed() const { return showFrame(path, frame); }
    Step restored() const { return when(flag, changed()); }

    /// Afterwards the control lets taps through to whatever the prop covered.
    Step onTap(const std::string& control) const {
        const Step disarm = [control](const Scene& scene) { scene[control].disarm(); };
        return when(!Condition(flag), onPress(control, {set(flag), disarm, changed()}));
    }
    Step onTap() const { return onTap(path); }

    UseRule takes(int object, int target) const {
        return {.object = object, .target = target, .sets = flag, .effect = changed()};
    }
};

const Prop palm{"flower1", palmMoved};
const Prop lilies{"flower2", liliesMoved};
const Prop mirror{"mirrorhit", mirrorCut};
const Prop wireless{"spek1.spek_mc", grilleOpen};
const Prop alarmClock{"alaram", alarmRuns};
const Prop cutsLamp{"lampzoom1_mc", cutsLampLit};
const Prop digitsLamp{"lampzoom2_mc", digitsLampLit};
const Prop cutsDrawer{"/bdraw_mc1", cutsDrawerOpen};
const Prop digitsDrawer{"/bdraw_mc", digitsDrawerOpen};
const Prop vent{"ac", ventOpen, 20};
const Prop picture{"frame", pictureMoved, 20};

Prop door(int number) {
    return {numbered("bdoor1_mc.door", number), cupboardDoorOpen(number)};
}

Prop drawer(int number) {
    return {numbered("draw1_mc.d", number), chestDrawerOpen(number)};
}

Prop compartment(int number) {
    return {numbered("fourlock_mc.a", number), compartmentOpen(number)};
}

/// The stand's mounts from the left: the ruby's, the emerald's and the sapphire's.
Prop mount(int number) {
    const std::array<Prop, 3> mounts{
        {{"standhit_mc.r_mc", rubySet}, {"standhit_mc.g_mc", emeraldSet}, {"standhit_mc.b_mc", sapphireSet}}};
    return mounts.at(static_cast<std::size_t>(number - 1));
}

/// Each close-up is its wall from nearer, so it restores all of that wall.
Step restoreSalon() {
    return {pictureOf(Battery),
            pictureOf(ClubKey),
            pictureOf(Keycap7),
            forEach(1, 6, [](int n) { return door(n).restored(); }),
            forEach(1, 5, [](int n) { return drawer(n).restored(); }),
            forEach(1, 3,
                    [](int n) {
                        return Step{mount(n).restored(), when(mount(n).flag, show(numbered("pilot", n)))};
                    }),
            mirror.restored(),
            when(clockOpen, showFrame("clock_mc", 2)),
            palm.restored(),
            lilies.restored(),
            fittedKeys()};
}

Step restoreBedroom() {
    return {pictureOf(Keycap1),
            pictureOf(Case),
            pictureOf(HeartKey),
            picture.restored(),
            wireless.restored(),
            alarmClock.restored(),
            cutsLamp.restored(),
            digitsLamp.restored(),
            cutsDrawer.restored(),
            digitsDrawer.restored(),
            when(cutsDrawerOpen, {showFrame("bdraw_mc1.s1", 5), showFrame("bdraw_mc1.s2", 3)}),
            when(digitsDrawerOpen, {showFrame("bdraw_mc.f1", 4), showFrame("bdraw_mc.f2", 10)}),
            when(cutsLampLit, show("bdraw_mc1.pilot")),
            when(digitsLampLit, show("bdraw_mc.pilot")),
            vent.restored(),
            forEach(1, 4, [](int n) { return compartment(n).restored(); })};
}

View ofSalon(std::string label, Step script = {}) {
    return {.label = std::move(label), .back = "bg1", .script = {restoreSalon(), std::move(script)}};
}

View ofBedroom(std::string label, Step script = {}) {
    return {.label = std::move(label), .back = "bg2", .script = {restoreBedroom(), std::move(script)}};
}

/// The lamp is looked at only after the delay, and the dials stay live on the answer and after the drawer opens.
Step dialDrawer(const Prop& drawer, DialLock lock, Flag lamp) {
    lock.event = display::Event::Click;
    lock.gatedLate = true;
    return within(drawer.path, dialLock(std::move(lock), {.start = std::nullopt,
                                                          .gate = std::move(lamp),
                                                          .delay = 100ms,
                                                          .solved = {set(drawer.flag), drawer.changed()}}));
}

Step lockOf(int number) {
    const Prop lock = compartment(number);
    return when(!Condition(lock.flag), target(FirstLock + number - 1, lock.path + numbered(".hitk", number)));
}

Step clawsOf(int number) {
    const Prop claws = mount(number);
    return when(!Condition(claws.flag), target(FirstMount + number - 1, claws.path + numbered(".r", number)));
}

std::vector<View> views() {
    return {
        {.label = "bg1",
         .script = {restoreSalon(), when(codeAccepted, showFrame("doorfinal_mc", 2))},
         .hits = {"z14", "z4", "z7", "z8", "z16", "z11", "z10", "z9", "z2", "z12"},
         .next = "bg2"},
        {.label = "bg2",
         .script = restoreBedroom(),
         .hits = {"z15", "z3", "z6", "z13", "z15", "z17", "z18", "z19", "z20", "z21", "z22"},
         .hitPrefix = "bghit",
         .previous = "bg1"},
        ofSalon("z2", pickup(Battery)),                                         // the toy dog
        ofBedroom("z3", target(Alarm, alarmClock.path)),                        // the alarm
        ofSalon("z4"),                                                          // the clock
        ofBedroom("z6", target(Vent, vent.path)),                               // the air conditioner
        ofSalon("z7", {palm.onTap(), pickup(ClubKey)}),                         // the palm
        ofSalon("z8", forEach(1, 3, clawsOf)),                                  // the stand for the gems
        ofSalon("z9"),                                                          // the laser
        ofSalon("z10", numberPad()),                                            // the number pad
        ofSalon("z11", target(Mirror, mirror.path)),                            // the mirror
        ofSalon("z12", {lilies.onTap(), pickup(Keycap7)}),                      // the lilies
        ofBedroom("z13", wireless.onTap("spek1")),                              // the wireless
        ofSalon("z14", forEach(1, 6, [](int n) { return door(n).onTap(); })),   // the cupboard
        ofBedroom("z15", {pickup(Case), forEach(1, 4, lockOf)}),                // the cabinet, with the case on top
        ofSalon("z16", forEach(1, 5, [](int n) { return drawer(n).onTap(); })), // the chest of drawers
        ofBedroom("z17", pickup(Keycap1)),                                      // the doll in the armchair
        ofBedroom("z18", dialDrawer(cutsDrawer, {.goal = {5, 3}, .otherGoal = {3, 5}}, cutsLampLit)), // left table
        ofBedroom("z19", dialDrawer(digitsDrawer, {.goal = {4, 10}, .prefix = "f"}, digitsLampLit)),  // right table
        ofBedroom("z20", {picture.onTap(), pickup(HeartKey)}),                                        // the picture
        ofBedroom("z21", digitsLamp.onTap("lamphit1")), // the lamp on the left table
        ofBedroom("z22", cutsLamp.onTap("lamphit")),    // the lamp on the right table
    };
}

Step clearGlows() {
    return [](const Scene& scene) { scene.room.bar().clearGlows(); };
}

/// The object disappears at once, and its slot closes a moment later, leaving nothing lit.
UseRule lingering(UseRule rule) {
    rule.effect = {rule.effect, after(200ms, {freeobject(rule.object), clearGlows()})};
    rule.fate = Fate::Lent;
    return rule;
}

std::vector<UseRule> useRules() {
    std::vector<UseRule> rules{
        lingering(alarmClock.takes(Battery, Alarm)),
        lingering(vent.takes(Remote, Vent)),
        mirror.takes(GlassCutter, Mirror),
        mount(1).takes(Ruby, FirstMount),
        mount(2).takes(Emerald, FirstMount + 1),
        mount(3).takes(Sapphire, FirstMount + 2),
        compartment(1).takes(SpadeKey, FirstLock),
        compartment(2).takes(HeartKey, FirstLock + 1),
        compartment(3).takes(DiamondKey, FirstLock + 2),
        compartment(4).takes(ClubKey, FirstLock + 3),
    };
    for (int slot = 1; slot <= std::ssize(keycaps); ++slot)
        rules.push_back(keycapRule(slot));
    return rules;
}

Step holds(int object, int frame = 2) {
    return onFrame(frame, pickup(object));
}

/// What the doors, drawers, grille, mirror and clock hide is found by looking: no hand shows over it.
Step unmarked(int object) {
    return {pickup(object), [object](const Scene& scene) {
                scene[numbered(scene.room.names().pickup, object)].setHandCursor(false);
            }};
}

Step holdsUnmarked(int object, int frame = 2) {
    return onFrame(frame, unmarked(object));
}

/// The drawer of keycap 8 is drawn empty from the moment the keycap is taken, as from farther away.
Step emptyDrawer() {
    const std::string path = "?" + drawer(3).path;
    return when(temp(Keycap8) && frameIs(path, 2), showFrame(path, 3));
}

Behaviours behaviours() {
    return {
        {cupboardDoor1, holdsUnmarked(Keycap5)},
        {cupboardDoor2, holdsUnmarked(RoseCard)},
        {cupboardDoor4, holdsUnmarked(SpadeKey)},
        {cupboardDoor5, holdsUnmarked(Keycap6)},
        {chestDrawer1, holdsUnmarked(Keycap4)},
        {chestDrawer2, holdsUnmarked(Keycap0)},
        {chestDrawer3, {holdsUnmarked(Keycap8), onFrame(2, when(temp(Keycap8), showFrame(3)))}},
        {spadeCompartment, holds(Keycap2)},
        {heartCompartment, holds(BlueCard)},
        {diamondCompartment, holds(GlassCutter)},
        {clubCompartment, holds(Keycap3)},

        {airConditioner, holdsUnmarked(DiamondKey, vent.frame)},
        {mirrorGlass, holdsUnmarked(Ruby)},
        {cutsDialDrawer, holds(Sapphire)},
        {wirelessGrille, holds(Keycap9)},

        // The case in its panel.
        {casePanel, onFrame(1, onPress("rempwr_btn", {showFrame("rem4_mc", 2), hide("rempwr_btn")}))},
        {caseLid, holds(Remote)},

        {salonClock,
         {holdsUnmarked(Emerald), wallClock({.start = std::nullopt,
                                             .gate = alarmRuns,
                                             .delay = 100ms,
                                             .solved = {showFrame(2), set(clockOpen), interstitial()}})}},
        {gemLaser, laser(rubySet && emeraldSet && sapphireSet)},

        {exitDoorway, onFrame(2, playFrom("doorfinal1_mc", 2))},
        {exitLeaf, onFrame(5, complete())},
    };
}

Variant variant() {
    Variant walls = turningWalls();
    walls.miss = Miss::Keeps;
    return walls;
}

} // namespace
} // namespace room01

engine::RoomDefinition level1() {
    using namespace room01;
    return {.number = 1,
            .variant = variant(),
            .objects = Remote,
            .views = views(),
            .panels = {{.object = Case, .number = 2, .usedUp = temp(Remote)},
                       {.object = BlueCard, .number = 3},
                       {.object = RoseCard, .number = 4}},
            .useRules = useRules(),
            .behaviours = behaviours(),
            .finished = codeAccepted,
            .onTake = emptyDrawer()};
}

} // namespace tallowby::rooms
