/*
 * Scripts a full solution of room 13 as ordered goals, grouped by blank lines. Most of the work
 * feeds one end: five stars, each won by its own chain of finds, go into z24 before the door key
 * is taken there. Two locks with dials use openDialLock(), which adds a fresh entry to the view
 * before turning them.
 */
#include "rooms/registry.hpp"
#include "rooms/room13/objects.hpp"
#include "tests/walkthroughs/player.hpp"

namespace tallowby::test {
namespace {

using namespace rooms::room13;

// Builds a goal whose action owns copies of the prefix and the answer, since both parameters are
// gone by the time it runs. The condition and the place are moved into the goal instead, as the
// action does not need them.
Goal openDialLock(Place place, std::string prefix, std::vector<int> frames, Done done) {
    return {std::move(done), std::move(place), [=](Player& player) {
                // A lock that already shows its answer opens only at a tap.
                player.reenter();
                // Dial names count from 1 in step with the answer. Prefix "n" with {1, 4, 2, 4}
                // turns n1 to 1, n2 to 4, n3 to 2 and n4 to 4, so the length of the list also sets
                // how many dials are turned.
                for (int dial = 1; const int frame : frames)
                    player.turnTo(display::numbered(prefix, dial++), frame);
            }};
}

Walkthrough attic() {
    // The chains depend on one another. FishStar needs Winder, which follows the use of Medallion,
    // which is taken from the tray after SkyDisc and Crescent are laid on it. OrreryStar is taken
    // after the three planets are in place. IceStar comes last from the heater, where the burnt
    // wire is taken out before the new one is wound, and the new wire comes from the satchel
    // behind the first dial lock.
    return {.room = rooms::definitionOf(13),
            .routes = {{"z26", "z16", "bag_hit"}, {"z27", "z5", "pzhit2"}},
            .goals = {
                tapOn("z2", "wel_hit", basketOpen),
                take(Scissors, "z2"),
                tapOn("z3", "doll_hit", dollOpen),
                take(RedPlanet, "z3"),
                take(Diary, "z18"),
                take(HeartKey, "z10"),
                useOn(HeartKey, Diary, "book1_hit", diaryOpen),
                take(DiaryStar, Diary),
                take(SkyDisc, "z20"),
                take(Ice, "z19"),

                tapOn("z8", "dogframe_hit", dogPictureOpen),
                take(Atlas, "z8"),
                tapOn(Atlas, "book2_hit", atlasOpen),
                take(WindowHandle, Atlas),
                tapOn("z15", "switch_hit", lampOn),
                take(PuzzleTray, "z12"),
                take(Duster, "z6"),
                useOn(Duster, "z13", "dust_hit", dustWiped),

                useOn(Scissors, "z4", "pillow_hit", pillowOpen),
                take(RingedPlanet, "z4"),
                tapOn("z14", "drw_hit", drawerOpen),
                take(ToyHouse, "z14"),
                tapOn(ToyHouse, "ho1_mc", houseOpen),
                take(HouseStar, ToyHouse),
                tapOn("z23", "brw_hit", cupboardOpen),
                take(TinFish, "z23"),
                tapOn("z21", "mat1_hit", matRolledUp),
                take(Crescent, "z21"),
                take(Screwdriver, "z17"),
                useOn(SkyDisc, PuzzleTray, "rohit1", skyDiscOnTray),
                useOn(Crescent, PuzzleTray, "rohit2", crescentOnTray),
                take(Medallion, PuzzleTray),
                openDialLock("z26", "n", {1, 4, 2, 4}, satchelUnlocked),
                take(Wire, "z16"),
                openDialLock("z27", "nm", {7, 2, 10}, chestUnlocked),
                take(BluePlanet, "z5"),

                useOn(Screwdriver, "z28", "heat_mc", heaterOpen),
                tapOn("z28", "wir_hit", wireCoverOff),
                tapOn("z28", "wir2_hit4", burntWireOut),
                useOn(Wire, "z28", "wir2_hit", wireWound),
                tapOn("z28", "wir3_hit", heaterOn),
                tapOn("z28", "wir3_hit5", ovenOpen),
                take(HotCup, "z28"),
                useOn(Ice, HotCup, "cup_hit", iceInCup),
                tapOn(HotCup, "cup_hit1", iceMelted),
                take(IceStar, HotCup),
                useOn(WindowHandle, "z9", "window_hit", windowOpen),

                useOn(RedPlanet, "z7", "pla1_hit", planetInPlace(1)),
                useOn(RingedPlanet, "z7", "pla2_hit", planetInPlace(2)),
                useOn(BluePlanet, "z7", "pla3_hit", planetInPlace(3)),
                take(OrreryStar, "z7"),
                useOn(Medallion, "z22", "star_hit", starBoxOpen),
                take(Winder, "z22"),
                useOn(Winder, TinFish, "bg_hit", fishWoundUp),
                take(FishStar, TinFish),
                useOn(FishStar, "z24", "star1", starInPlace(1)),
                useOn(DiaryStar, "z24", "star2", starInPlace(2)),
                useOn(HouseStar, "z24", "star3", starInPlace(3)),
                useOn(OrreryStar, "z24", "star4", starInPlace(4)),
                useOn(IceStar, "z24", "star5", starInPlace(5)),
                take(DoorKey, "z24"),
                useOn(DoorKey, "z25", "door_hit", b(22)),
            }};
}

// The 13 is repeated in attic() for definitionOf(), so both have to change together.
const Registration registration(13, attic);

} // namespace
} // namespace tallowby::test
