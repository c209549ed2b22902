#include "rooms/room13/props.hpp"

#include "engine/engine.hpp"
#include "rooms/room13/objects.hpp"

namespace tallowby::rooms::room13 {

using namespace engine;

namespace {

Step movesBy(int from, int to, Time pace = 100ms) {
    return stepping({.from = from, .to = to, .pace = pace, .blocker = std::nullopt});
}

/// A prop that rests on frame 1 until something sends it to frame 2, from where it runs on to its last.
struct Opening {
    Step shut; ///< Wires what opens it.
    Flag opened;
    Step offers;
    int last = 2;
    Time pace = 100ms;
};

Step opening(const Opening& prop) {
    return {onFrame(1, prop.shut), openOnce(prop.opened, prop.last), movesBy(2, prop.last, prop.pace),
            onFrame(prop.last, {set(prop.opened), prop.offers})};
}

Step byTap(std::string hotSpot) {
    return onPress(std::move(hotSpot), showFrame(2));
}

Step holder(int object) {
    return onFrame(1, pickup(object));
}

/// A place for a planet or a star.
Step socket(Flag used, Flag filled, int frame) {
    return {openOnce(std::move(used), frame), onFrame(frame, set(std::move(filled)))};
}

Step planetBox() {
    return {onFrame(1, {target(RedPlanet, "pla1_hit"), target(RingedPlanet, "pla2_hit"),
                        target(BluePlanet, "pla3_hit")}),
            openOnce(allPlanetsPlaced(), 3), onFrame(3, pickup(OrreryStar))};
}

Step starPuzzle() {
    return {onFrame(1, {target(FishStar, "star1"), target(DiaryStar, "star2"), target(HouseStar, "star3"),
                        target(OrreryStar, "star4"), target(IceStar, "star5")}),
            openOnce(allStarsPlaced()), onFrame(2, pickup(DoorKey))};
}

Step heater() {
    return {openOnce(b(6)), onFrame(2, {onPress("wir_hit", {hide("wir_hit"), showFrame("heat1_mc", 11)}),
                                        hideOnce(d(33), "wir_hit")})};
}

/// Each stage passes straight on to the next if that has been reached before.
Step wirePanel() {
    enum Frame { BurntWire = 11, Gap = 3, Winding = 4, Mended = 9, Hot = 12, OvenOpen = 10 };
    const auto stage = [](Flag reached, std::string hotSpot, Frame next, Flag nextReached) {
        return Step{set(std::move(reached)), onPress(std::move(hotSpot), showFrame(next)),
                    when(std::move(nextReached), showFrame(next))};
    };
    const Step showBack = when(onView("z28"), show("/backbtn"));
    return {openOnce(d(33), BurntWire),
            onFrame(BurntWire, stage(d(33), "wir2_hit4", Gap, d(38))),
            onFrame(Gap, {set(d(38)), target(Wire, "wir2_hit"), when(b(19), showFrame(Mended))}),
            movesBy(Winding, Mended),
            onFrame(Mended, {showBack, stage(d(32), "wir3_hit", Hot, d(39))}),
            onFrame(Hot, {showBack, stage(d(39), "wir3_hit5", OvenOpen, d(36))}),
            onFrame(OvenOpen, {set(d(36)), pickup(HotCup)})};
}

Step cup() {
    return {onFrame(1, target(Ice, "cup_hit")), onFrame(2, {set(d(34)), onPress("cup_hit1", showFrame(3))}),
            movesBy(3, 5), onFrame(5, {set(d(35)), pickup(IceStar)})};
}

Step puzzleTray() {
    return {onFrame(1, target(SkyDisc, "rohit1")), onFrame(2, {set(d(20)), target(Crescent, "rohit2")}),
            onFrame(3, {set(d(21)), pickup(Medallion)})};
}

/// Dials that stay live on their answer, because the lock looks at its gate only a moment later.
Step lateGatedDials(std::string prefix, Goal goal, Flag gate, Step solved) {
    return onFrame(1, dialLock({.goal = std::move(goal), .prefix = std::move(prefix), .gatedLate = true},
                               {.start = std::nullopt,
                                .gate = std::move(gate),
                                .atOnce = interstitial(),
                                .delay = 100ms,
                                .solved = std::move(solved)}));
}

} // namespace

Behaviours behaviours() {
    return {
        // The window wall.
        {"rt4_2858", opening({byTap("wel_hit"), d(15), pickup(Scissors)})},
        {"iui87_2862", opening({byTap("doll_hit"), d(7), pickup(RedPlanet)})},
        {"hjkjkbn_2893", holder(HeartKey)},
        {"fwet_2921", holder(Ice)},
        {"y7789_2924", holder(SkyDisc)},
        {"uoi78_2552", opening({.shut = target(WindowHandle, "window_hit"), .opened = d(19), .last = 3})},
        {"cvdz_2958", heater()},
        {"dfgrtycopy_2959", wirePanel()},
        {"yinbm_2937", opening({.shut = target(DoorKey, "door_hit"), .opened = d(37), .last = 4})},
        {"dr7t5uy_2970", onFrame(4, complete())},

        // The desk wall.
        {"gsdy_2902", opening({byTap("switch_hit"), d(4)})},
        {"vxcx_2932", opening({target(Medallion, "star_hit"), d(31), pickup(Winder), 3})},
        {"oui_2895", holder(PuzzleTray)},
        {"tryrty_2755", holder(Duster)},
        {"ty5_2759", opening({.shut = target(Duster, "dust_hit"), .opened = d(17), .last = 3})},
        {"tret_2886", opening({byTap("dogframe_hit"), d(1), pickup(Atlas)})},
        {"ry457_2881", planetBox()},
        {"Symbol50copy_2799", socket(b(11), d(23), 2)},
        {"vcz_2801", socket(b(12), d(24), 2)},
        {"zx_2802", socket(b(13), d(25), 2)},
        {"rty5_2761", starPuzzle()},
        {"Symbol54copy_2762", socket(b(14), d(26), 2)},
        {"Symbol55copy_2763", socket(b(15), d(27), 3)},
        {"Symbol57copy_2765", socket(b(16), d(28), 4)},
        {"Symbol59copy2_2767", socket(b(17), d(29), 5)},
        {"Symbol60copy2_2769", socket(b(18), d(30), 6)},

        // The bed wall.
        {"o080_2837", opening({target(Scissors, "pillow_hit"), d(16), pickup(RingedPlanet), 3})},
        {"uif_2913",
         {onFrame(1, link("bag_hit", "z26", display::Event::Down)), openOnce(d(5), 3),
          onFrame(3, {set(d(6)), pickup(Wire)})}},
        {"jghjg_2899", opening({byTap("drw_hit"), d(2), pickup(ToyHouse)})},
        {"jghjgcopy3_2934", opening({byTap("brw_hit"), d(3), pickup(TinFish)})},
        {"io78_2850", holder(Screwdriver)},
        {"io78copy_2876", opening({link("pzhit2", "z27", display::Event::Down), d(18), pickup(BluePlanet)})},
        {"hjk78copy2_2925", opening({byTap("mat1_hit"), d(14), pickup(Crescent), 4})},
        {"puzzle11", lateGatedDials("n", {1, 4, 2, 4}, d(4), {set(d(5)), goToView("z16")})},
        {"puzzle12", lateGatedDials("nm", {7, 2, 10}, d(17), {set(d(18)), goToView("z5")})},

        // The panels.
        {"gdfgs_2595", opening({target(HeartKey, "book1_hit"), d(8), pickup(DiaryStar), 3, 200ms})},
        {"sobj6copy_2721", opening({byTap("book2_hit"), d(10), pickup(WindowHandle)})},
        {"sdx_2725", opening({target(Winder, "bg_hit"), d(13), pickup(FishStar), 5})},
        {"xcvfdcopy_2730", cup()},
        {"vcfd_2741", opening({byTap("ho1_mc"), d(22), pickup(HouseStar)})},
        {"Symbol44copy2_2745", puzzleTray()},
    };
}

} // namespace tallowby::rooms::room13
