/*
 * Lists the goals that win room 8 and registers them under its number. Many things here open in
 * several steps, so most goals go through workThrough, which makes one tap per attempt and is
 * repeated until its test holds. Two longer sequences have acts of their own, openSecondDoor and
 * openPot, which call onLook between steps so that passing sights are noticed. The glasses come
 * first, then the chain of objects that leads to the door.
 */
#include "rooms/registry.hpp"
#include "rooms/room08/objects.hpp"
#include "tests/walkthroughs/player.hpp"

namespace tallowby::test {
namespace {

using namespace rooms::room08;

/// Taps the last of these that is within reach, so each attempt gets one step further into whatever is being
/// opened.
Goal workThrough(Place place, std::vector<std::string> parts, Done done) {
    // The parts must be listed in the order in which they come up. With {"book_mc", "object4"} the
    // first attempts tap the book, and once object4 can be reached it is tapped instead. If no
    // part is within reach, the attempt does nothing and the next one tries again.
    return repeatedly({std::move(done), std::move(place), [parts = std::move(parts)](Player& player) {
                           // Runs from the last part to the first, so an earlier part that can
                           // still be reached does not hide a later one.
                           for (auto part = parts.rbegin(); part != parts.rend(); ++part)
                               if (player.driver.reach(*part))
                                   return player.tap(*part);
                       }});
}

/// These locks test every tap, so no dial needs to go round again.
Act turnDialsStraight(std::string dial, std::vector<int> frames) {
    // Dials are numbered from 1 while the frames are indexed from 0, so {3, 3} turns cub_pw.p1 and
    // cub_pw.p2 to frame 3. If the lock gives way early, turnTo stops at a dial that takes no more
    // taps.
    return [dial = std::move(dial), frames = std::move(frames)](Player& player) {
        for (std::size_t i = 0; i < frames.size(); ++i)
            player.turnTo(display::numbered(dial, static_cast<int>(i) + 1), frames[i]);
    };
}

// Can be run again after an interrupted attempt, since each stage is skipped when its flag shows
// it is done. The last tap takes object7 from behind the door.
void openSecondDoor(Player& player) {
    player.reenter();
    // The needle is on another view, so the player goes there, taps it six times and returns to
    // page9 before touching the door. It is left alone if it is already set.
    if (!player.has(secondDoorOpen) && !player.has(needleSet)) {
        player.goTo("astro_page");
        for (int taps = 0; taps < 6; ++taps)
            player.tap("needle");
        player.onLook(player);
        player.goTo("page9");
    }
    if (!player.has(secondDoorOpen))
        player.tap("cub_d2");
    player.onLook(player);
    player.tap("object7");
}

// A fixed sequence that checks nothing on the way, so it depends on reenter putting the pot back
// to its starting state. Three taps on the pot come before bot, and see_mc must be tapped before
// object5 is taken.
void openPot(Player& player) {
    player.reenter();
    for (int taps = 0; taps < 3; ++taps)
        player.tap("pot");
    player.tap("bot");
    // Gives the watcher a chance to see this stage, which the next tap changes.
    player.onLook(player);
    player.tap("see_mc");
    player.onLook(player);
    player.tap("object5");
}

// Being on the sky view is true only for the moment, so the code found there keeps the goal met
// after the player has left.
bool skySeen(Player& player) {
    return player.status().view == "sky_page" || player.has(numberCodeFound);
}

// Objects change hands several times in the second half. The quill is dipped in the inkwell and
// taken back as InkedQuill, which is then used on the photo frame before the slab on page13 is
// worked through for the door key. The last goal tests the frame of the door itself, since
// unlocking it is a separate goal just before.
Walkthrough observatory() {
    return {.room = rooms::definitionOf(8),
            .routes = {{"com_page", "page7", "com_mc"},
                       {"sun_dial", "main_page", "hit15"},
                       {"astro_page", "page9", "draw_dig"},
                       {"sphere_page", "page18", "s_hit"},
                       {"sky_page", "page20", "lens"},
                       {"draw_pass", "page25", "draw_pw"},
                       {"drawnum", "page24", "draw_num"},
                       {"door_page", "page26", "lock"}},
            .goals =
                {
                    // The glass is not needed for the way out.
                    tapOn("main_page", "glass4", q(4)),
                    tapOn("main_page", "glass9", q(9)),
                    tapOn("page20", "glass1", q(1)),
                    tapOn("page20", "glass2", q(2)),
                    tapOn("page9", "glass3", q(3)),
                    workThrough("page3", {"picture.galexy", "glass5"}, q(5)),
                    workThrough("page12", {"beaker.glas", "glass6"}, q(6)),
                    workThrough("page5", {"chair.char", "chair.glass7"}, q(7)),
                    workThrough("page6", {"atlas.book", "glass8"}, q(8)),

                    take(Lodestone, "page2"),
                    take(Almanac, "page2"),
                    workThrough(Almanac, {"book_mc", "object4"}, n(Lens)),
                    useOn(Lodestone, "com_page", "hit_mc", boxUnlocked),
                    workThrough("com_page", {"pass_mc", "object6"}, n(RightCrank)),
                    useOn(RightCrank, "page17", "handle2", rightShutterOpen),
                    {n(Clockwork), "page4", openPot},
                    workThrough(Clockwork, {"mach1", "mach2", "object14"}, n(LeftCrank)),
                    useOn(LeftCrank, "page16", "hand", leftShutterOpen),
                    visit("sun_dial", sunDialSeen),
                    {twoDialsSet, "page14", turnDialsStraight("cub_pw.p", {3, 3})},
                    workThrough("page14", {"dial_cabinet.hand", "object8"}, n(CometChart)),
                    workThrough(CometChart, {"open2_mc", "comet_case.p1", "comet_case.chart2"}, cometChartSeen),
                    workThrough("page9", {"close2", "cub_d1", "object2"}, n(Planet)),
                    {n(StarChart), "page9", openSecondDoor},
                    useOn(Planet, "sphere_page", "sphere", orreryRuns),
                    {emblemCodeFound, "draw_pass", turnDialsStraight("draw_pass.d", {1, 4, 2, 4})},
                    workThrough("page25", {"draw_h", "object9"}, n(Eyepiece)),
                    useOn(Eyepiece, "page20", "hit1_mc", eyepieceFitted),
                    useOn(Lens, "page20", "hit2_mc", lensFitted),
                    visit("sky_page", skySeen),
                    {numberCodeFound, "drawnum", turnDialsStraight("drawnum.s", {4, 8, 10})},
                    workThrough("page24", {"draw_h2", "object10"}, n(Inkwell)),
                    take(Quill, "page23"),
                    useOn(Quill, Inkwell, "ink", quillDipped),
                    take(InkedQuill, Inkwell),
                    workThrough(StarChart, {"open1_mc", "star_case.p2", "star_case.chart1"}, starChartSeen),
                    useOn(InkedQuill, "page13", "photo_frame", quillFitted),
                    workThrough("page13", {"b1", "b2", "b3", "slab1", "object12", "glass10"}, n(DoorKey)),
                    useOn(DoorKey, "door_page", "lock_mc", doorUnlocked),
                    tapOn("page26", "lock1", [](Player& player) { return player.frame("door_mc") == 3; }),
                },
            .lentObjects = {Glass}};
}

const Registration registration(8, observatory);

} // namespace
} // namespace tallowby::test
