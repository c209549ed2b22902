#include "rooms/registry.hpp"
#include "rooms/room13/objects.hpp"
#include "tests/walkthroughs/player.hpp"

namespace tallowby::test {
namespace {

using namespace rooms::room13;

Goal openDialLock(Place place, std::string prefix, std::vector<int> frames, Done done) {
    return {std::move(done), std::move(place), [=](Player& player) {
                // A lock that already shows its answer opens only at a tap.
                player.reenter();
                for (int dial = 1; const int frame : frames)
                    player.turnTo(display::numbered(prefix, dial++), frame);
            }};
}

Walkthrough attic() {
    return {.room = rooms::definitionOf(13),
            .routes = {{"z26", "z16", "bag_hit"}, {"z27", "z5", "pzhit2"}},
            .goals = {
                tapOn("z2", "wel_hit", d(15)),
                take(Scissors, "z2"),
                tapOn("z3", "doll_hit", d(7)),
                take(RedPlanet, "z3"),
                take(Diary, "z18"),
                take(HeartKey, "z10"),
                useOn(HeartKey, Diary, "book1_hit", d(8)),
                take(DiaryStar, Diary),
                take(SkyDisc, "z20"),
                take(Ice, "z19"),

                tapOn("z8", "dogframe_hit", d(1)),
                take(Atlas, "z8"),
                tapOn(Atlas, "book2_hit", d(10)),
                take(WindowHandle, Atlas),
                tapOn("z15", "switch_hit", d(4)),
                take(PuzzleTray, "z12"),
                take(Duster, "z6"),
                useOn(Duster, "z13", "dust_hit", d(17)),

                useOn(Scissors, "z4", "pillow_hit", d(16)),
                take(RingedPlanet, "z4"),
                tapOn("z14", "drw_hit", d(2)),
                take(ToyHouse, "z14"),
                tapOn(ToyHouse, "ho1_mc", d(22)),
                take(HouseStar, ToyHouse),
                tapOn("z23", "brw_hit", d(3)),
                take(TinFish, "z23"),
                tapOn("z21", "mat1_hit", d(14)),
                take(Crescent, "z21"),
                take(Screwdriver, "z17"),
                useOn(SkyDisc, PuzzleTray, "rohit1", d(20)),
                useOn(Crescent, PuzzleTray, "rohit2", d(21)),
                take(Medallion, PuzzleTray),
                openDialLock("z26", "n", {1, 4, 2, 4}, d(5)),
                take(Wire, "z16"),
                openDialLock("z27", "nm", {7, 2, 10}, d(18)),
                take(BluePlanet, "z5"),

                useOn(Screwdriver, "z28", "heat_mc", b(6)),
                tapOn("z28", "wir_hit", d(33)),
                tapOn("z28", "wir2_hit4", d(38)),
                useOn(Wire, "z28", "wir2_hit", d(32)),
                tapOn("z28", "wir3_hit", d(39)),
                tapOn("z28", "wir3_hit5", d(36)),
                take(HotCup, "z28"),
                useOn(Ice, HotCup, "cup_hit", d(34)),
                tapOn(HotCup, "cup_hit1", d(35)),
                take(IceStar, HotCup),
                useOn(WindowHandle, "z9", "window_hit", d(19)),

                useOn(RedPlanet, "z7", "pla1_hit", d(23)),
                useOn(RingedPlanet, "z7", "pla2_hit", d(24)),
                useOn(BluePlanet, "z7", "pla3_hit", d(25)),
                take(OrreryStar, "z7"),
                useOn(Medallion, "z22", "star_hit", d(31)),
                take(Winder, "z22"),
                useOn(Winder, TinFish, "bg_hit", d(13)),
                take(FishStar, TinFish),
                useOn(FishStar, "z24", "star1", d(26)),
                useOn(DiaryStar, "z24", "star2", d(27)),
                useOn(HouseStar, "z24", "star3", d(28)),
                useOn(OrreryStar, "z24", "star4", d(29)),
                useOn(IceStar, "z24", "star5", d(30)),
                take(DoorKey, "z24"),
                useOn(DoorKey, "z25", "door_hit", b(22)),
            }};
}

const Registration registration(13, attic);

} // namespace
} // namespace tallowby::test
