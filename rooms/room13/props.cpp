/*
 * Builds the table that ties the prop classes of room 13 to the steps they run. Small helpers
 * return the recurring patterns, and behaviours() fills them in with hot spots, objects and flags.
 * Props affect one another through the flags: reaching a frame sets one, and openOnce or a lock's
 * gate elsewhere waits on it. Satchel and chest work this way, as their dial locks set the flags
 * that their lids wait for.
 */
#include "rooms/room13/props.hpp"

#include "engine/engine.hpp"
#include "rooms/room13/classes.hpp"
#include "rooms/room13/objects.hpp"

namespace tallowby::rooms::room13 {

using namespace engine;

namespace {

// The range may be a single frame: an Opening that keeps last = 2 ends up here as movesBy(2, 2).
Step movesBy(int from, int to, Time pace = 100ms) {
    return stepping({.from = from, .to = to, .pace = pace, .blocker = std::nullopt});
}

/// A prop that rests on frame 1 until something sends it to frame 2, from where it runs on to its last.
struct Opening {
    // Many entries in behaviours() fill this struct by position, so the order of its members
    // matters: the diary's trailing 3, 200ms become last and pace.
    Step shut; ///< Wires what opens it.
    Flag opened;
    Step offers;
    int last = 2;
    Time pace = 100ms;
};

// The flag is set on the last frame, not at the tap, so it does not hold while the prop is still
// moving. For the mat, last is 4: a tap shows frame 2, the run goes on to 4, and there matRolledUp
// is set and the Crescent offered. openOnce gets the same last frame, so a restored prop lands
// where its offer is wired.
Step opening(const Opening& prop) {
    return {onFrame(1, prop.shut), openOnce(prop.opened, prop.last), movesBy(2, prop.last, prop.pace),
            onFrame(prop.last, {set(prop.opened), prop.offers})};
}

// Goes no further than frame 2, because the run wired by opening() takes over from there.
Step byTap(std::string hotSpot) {
    return onPress(std::move(hotSpot), showFrame(2));
}

Step holder(int object) {
    return onFrame(1, pickup(object));
}

/// A place for a planet or a star.
Step socket(Flag used, Flag filled, int frame) {
    // Two flags in sequence: the use rule's flag brings up the frame, and the frame then sets the
    // flag that allPlanetsPlaced() or allStarsPlaced() reads.
    return {openOnce(std::move(used), frame), onFrame(frame, set(std::move(filled)))};
}

// The box takes the planets as targets but keeps no count of them. The three rods set
// planetInPlace, and once all three hold the box goes to frame 3 with its star.
Step fillsWithPlanets() {
    return {onFrame(1, {target(RedPlanet, "pla1_hit"), target(RingedPlanet, "pla2_hit"),
                        target(BluePlanet, "pla3_hit")}),
            openOnce(allPlanetsPlaced(), 3), onFrame(3, pickup(OrreryStar))};
}

// The star numbers must agree with the places in behaviours(): FishStar goes to star1, and
// fishStarPlace reads starUsed(1).
Step fillsWithStars() {
    return {onFrame(1, {target(FishStar, "star1"), target(DiaryStar, "star2"), target(HouseStar, "star3"),
                        target(OrreryStar, "star4"), target(IceStar, "star5")}),
            openOnce(allStarsPlaced()), onFrame(2, pickup(DoorKey))};
}

// The tap sets no flag itself. It shows frame 11, the BurntWire stage of wireStages(), where
// wireCoverOff is set; hideOnce then covers the case where that flag already holds.
Step coverComesOff() {
    return {openOnce(heaterOpen), onFrame(2, {onPress("wir_hit", {hide("wir_hit"), showFrame("heat1_mc", 11)}),
                                              hideOnce(wireCoverOff, "wir_hit")})};
}

/// Each stage passes straight on to the next if that has been reached before.
Step wireStages() {
    // The numbers do not follow the order of play, which runs 11, 3, 4 to 9, 12, 10.
    enum Frame { BurntWire = 11, Gap = 3, Winding = 4, Mended = 9, Hot = 12, OvenOpen = 10 };
    const auto stage = [](Flag reached, std::string hotSpot, Frame next, Flag nextReached) {
        return Step{set(std::move(reached)), onPress(std::move(hotSpot), showFrame(next)),
                    when(std::move(nextReached), showFrame(next))};
    };
    const Step showBack = when(onView("z28"), show("/backbtn"));
    // Only the first stage is restored by openOnce; the rest follow by chaining. With every stage
    // reached, the frames pass 11, 3, 9, 12, 10. From Gap, wireFitted leads directly to Mended, so
    // the winding is not replayed.
    return {openOnce(wireCoverOff, BurntWire),
            onFrame(BurntWire, stage(wireCoverOff, "wir2_hit4", Gap, burntWireOut)),
            onFrame(Gap, {set(burntWireOut), target(Wire, "wir2_hit"), when(wireFitted, showFrame(Mended))}),
            movesBy(Winding, Mended),
            onFrame(Mended, {showBack, stage(wireWound, "wir3_hit", Hot, heaterOn)}),
            onFrame(Hot, {showBack, stage(heaterOn, "wir3_hit5", OvenOpen, ovenOpen)}),
            onFrame(OvenOpen, {set(ovenOpen), pickup(HotCup)})};
}

// The star is offered only on frame 5, where iceMelted is set, so it cannot be taken while the ice
// is still melting.
Step iceMelts() {
    return {onFrame(1, target(Ice, "cup_hit")), onFrame(2, {set(iceInCup), onPress("cup_hit1", showFrame(3))}),
            movesBy(3, 5), onFrame(5, {set(iceMelted), pickup(IceStar)})};
}

// The order is fixed: the Crescent's target is wired only on frame 2, which records that the disc
// is on the tray.
Step takesDiscThenCrescent() {
    return {onFrame(1, target(SkyDisc, "rohit1")), onFrame(2, {set(skyDiscOnTray), target(Crescent, "rohit2")}),
            onFrame(3, {set(crescentOnTray), pickup(Medallion)})};
}

/// Dials that stay live on their answer, because the lock looks at its gate only a moment later.
Step lateGatedDials(std::string prefix, Goal goal, Flag gate, Step solved) {
    // Answer and gate are separate conditions: 1, 4, 2, 4 on the satchel's dials does not unlock
    // it unless lampOn holds too.
    return onFrame(1, dialLock({.goal = std::move(goal), .prefix = std::move(prefix), .gatedLate = true},
                               {.start = std::nullopt,
                                .gate = std::move(gate),
                                .atOnce = interstitial(),
                                .delay = 100ms,
                                .solved = std::move(solved)}));
}

} // namespace

// Some entries feed others: the planet box yields the OrreryStar that the star chart needs, and
// the chart yields the DoorKey. The door then runs to frame 4, the frame on which openDoor
// completes the room.
Behaviours behaviours() {
    return {
        // The window wall.
        {basketLid, opening({byTap("wel_hit"), basketOpen, pickup(Scissors)})},
        {nestingDoll, opening({byTap("doll_hit"), dollOpen, pickup(RedPlanet)})},
        {heartKeyOnPegs, holder(HeartKey)},
        {iceOnDresser, holder(Ice)},
        {skyDiscOnShelf, holder(SkyDisc)},
        {window, opening({.shut = target(WindowHandle, "window_hit"), .opened = windowOpen, .last = 3})},
        {heater, coverComesOff()},
        {heaterWiring, wireStages()},
        {door, opening({.shut = target(DoorKey, "door_hit"), .opened = doorOpen, .last = 4})},
        {openDoor, onFrame(4, complete())},

        // The desk wall.
        {lamp, opening({byTap("switch_hit"), lampOn})},
        {starBox, opening({target(Medallion, "star_hit"), starBoxOpen, pickup(Winder), 3})},
        {trayOnShelf, holder(PuzzleTray)},
        {dusterOnBarrel, holder(Duster)},
        {dustySlate, opening({.shut = target(Duster, "dust_hit"), .opened = dustWiped, .last = 3})},
        {dogPicture, opening({byTap("dogframe_hit"), dogPictureOpen, pickup(Atlas)})},
        {planetBox, fillsWithPlanets()},
        {redPlanetRod, socket(planetUsed(1), planetInPlace(1), 2)},
        {ringedPlanetRod, socket(planetUsed(2), planetInPlace(2), 2)},
        {bluePlanetRod, socket(planetUsed(3), planetInPlace(3), 2)},
        {starChart, fillsWithStars()},
        {fishStarPlace, socket(starUsed(1), starInPlace(1), 2)},
        {diaryStarPlace, socket(starUsed(2), starInPlace(2), 3)},
        {houseStarPlace, socket(starUsed(3), starInPlace(3), 4)},
        {orreryStarPlace, socket(starUsed(4), starInPlace(4), 5)},
        {iceStarPlace, socket(starUsed(5), starInPlace(5), 6)},

        // The bed wall.
        {pillow, opening({target(Scissors, "pillow_hit"), pillowOpen, pickup(RingedPlanet), 3})},
        {satchel,
         {onFrame(1, link("bag_hit", "z26", display::Event::Down)), openOnce(satchelUnlocked, 3),
          onFrame(3, {set(satchelOpen), pickup(Wire)})}},
        {cupboardDrawer, opening({byTap("drw_hit"), drawerOpen, pickup(ToyHouse)})},
        {cupboardDoor, opening({byTap("brw_hit"), cupboardOpen, pickup(TinFish)})},
        {chestTray, holder(Screwdriver)},
        {chestLid, opening({link("pzhit2", "z27", display::Event::Down), chestUnlocked, pickup(BluePlanet)})},
        {mat, opening({byTap("mat1_hit"), matRolledUp, pickup(Crescent), 4})},
        {satchelLock, lateGatedDials("n", {1, 4, 2, 4}, lampOn, {set(satchelUnlocked), goToView("z16")})},
        {chestLock, lateGatedDials("nm", {7, 2, 10}, dustWiped, {set(chestUnlocked), goToView("z5")})},

        // The panels.
        {diary, opening({target(HeartKey, "book1_hit"), diaryOpen, pickup(DiaryStar), 3, 200ms})},
        {atlas, opening({byTap("book2_hit"), atlasOpen, pickup(WindowHandle)})},
        {tinFish, opening({target(Winder, "bg_hit"), fishWoundUp, pickup(FishStar), 5})},
        {hotCup, iceMelts()},
        {toyHouse, opening({byTap("ho1_mc"), houseOpen, pickup(HouseStar)})},
        {puzzleTray, takesDiscThenCrescent()},
    };
}

} // namespace tallowby::rooms::room13
