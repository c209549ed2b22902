/*
 * Builds the ordered list of goals that wins room 1 and registers it under that number. A goal is
 * made of a test of whether it is met, a place to be and an act to perform there, and the player
 * works through the list from the top, passing over goals already met. The small functions make
 * the goals that need more than one plain tap. The order in suite matters, since an object has to
 * be taken before a later goal can use it.
 */
#include "rooms/registry.hpp"
#include "rooms/room01/objects.hpp"
#include "tests/walkthroughs/player.hpp"

namespace tallowby::test {
namespace {

using namespace rooms::room01;
using display::numbered;

// Each hand is dragged along a way of one point, the centre of a hit area. The numbers cross over:
// the small hand belongs on hit2 and the big one on hit1.
Goal setClock() {
    return {clockOpen, "z4", [](Player& player) {
                // Afresh, so that neither hand hides the other.
                player.reenter();
                // The centre is measured here, when the act runs, and not when the goal is built.
                player.drag("clock_mc.small", {player.clip("clock_mc.hit2").bounds().centre()});
                player.drag("clock_mc.big", {player.clip("clock_mc.hit1").bounds().centre()});
            }};
}

// Presses the buttons in the order given, from a fresh start so that presses from an earlier
// mixture do not count. With {1, 3} it taps laser_mc.s1 and then laser_mc.s3.
Goal mix(std::vector<int> buttons, Flag shown) {
    return {std::move(shown), "z9", [buttons = std::move(buttons)](Player& player) {
                player.reenter();
                for (const int button : buttons)
                    player.tap(numbered("laser_mc.s", button));
            }};
}

Goal setDigits() {
    return {digitsDrawerOpen, "z19", [](Player& player) {
                // Makes sure f1 gets at least one tap, as turnTo alone gives none to a dial that
                // already shows its frame.
                player.tap("bdraw_mc.f1");
                player.turnTo("bdraw_mc.f1", 4);
                player.turnTo("bdraw_mc.f2", 10);
            }};
}

// The card itself is the place, so going there must do all the work and the act stays empty.
// Asking for an open panel keeps a card that is merely out of sight from counting. The test stops
// holding once the panel closes.
Goal readCard(int card) {
    return {[card](Player& player) { return player.status().panel != 0 && !player.object(card).visible(); }, card,
            [](Player&) {}};
}

// Enters 0, 9, 1, 7. Coming back to the view first drops any digits left by an earlier attempt.
Goal typeCode() {
    return {codeAccepted, "z10", [](Player& player) {
                player.reenter();
                for (const char* key : {"n0", "n9", "n1", "n7"})
                    player.tap(key);
            }};
}

Walkthrough suite() {
    std::vector<Goal> goals{
        take(Battery, "z2"),
        useOn(Battery, "z3", "alaram", alarmRuns),
        setClock(),
        take(Emerald, "z4"),
        tapOn("z22", "lamphit", cutsLampLit),
        tapOn("z21", "lamphit1", digitsLampLit),
        setDials("z18", "bdraw_mc1", {5, 3}, cutsDrawerOpen),
        take(Sapphire, "z18"),
        setDigits(),
        take(Case, "z15"),
        tapOn(Case, "rempwr_btn", [](Player& player) { return player.frame("panel2.rem4_mc") == 2; }),
        take(Remote, Case),
        useOn(Remote, "z6", "ac", ventOpen),
        take(DiamondKey, "z6"),
    };
    // Appends to the list, so goals from loops and goals written out keep the order in which they
    // are added.
    const auto add = [&](std::initializer_list<Goal> more) { goals.insert(goals.end(), more); };
    // All six doors are opened before anything is taken from behind them.
    for (int door = 1; door <= 6; ++door)
        add({tapOn("z14", numbered("bdoor1_mc.door", door), cupboardDoorOpen(door))});
    add({take(Keycap5, "z14"), take(Keycap6, "z14"), take(SpadeKey, "z14"), take(RoseCard, "z14")});
    for (int drawer = 1; drawer <= 5; ++drawer)
        add({tapOn("z16", numbered("draw1_mc.d", drawer), chestDrawerOpen(drawer))});
    add({
        take(Keycap4, "z16"),
        take(Keycap0, "z16"),
        take(Keycap8, "z16"),
        tapOn("z7", "flower1", palmMoved),
        take(ClubKey, "z7"),
        tapOn("z12", "flower2", liliesMoved),
        take(Keycap7, "z12"),
        tapOn("z20", "frame", pictureMoved),
        take(HeartKey, "z20"),
        take(Keycap1, "z17"),
        tapOn("z13", "spek1", grilleOpen),
        take(Keycap9, "z13"),
        useOn(SpadeKey, "z15", "hitk1", compartmentOpen(1)),
        useOn(HeartKey, "z15", "hitk2", compartmentOpen(2)),
        useOn(DiamondKey, "z15", "hitk3", compartmentOpen(3)),
        useOn(ClubKey, "z15", "hitk4", compartmentOpen(4)),
        take(Keycap2, "z15"),
        take(BlueCard, "z15"),
        take(GlassCutter, "z15"),
        take(Keycap3, "z15"),
        readCard(BlueCard),
        readCard(RoseCard),
        useOn(GlassCutter, "z11", "mirrorhit", mirrorCut),
        take(Ruby, "z11"),
        useOn(Ruby, "z8", "r_mc.r1", rubySet),
        useOn(Emerald, "z8", "g_mc.r2", emeraldSet),
        useOn(Sapphire, "z8", "b_mc.r3", sapphireSet),
        mix({1, 2, 3}, whiteShown),
        mix({1, 3}, magentaShown),
        mix({2, 3}, cyanShown),
    });
    // Slots count from 1 in step with the keycaps, so the first keycap goes to j1 and is checked
    // by slotFilled(1). Reordering keycaps would change which slot each one is put in.
    for (int slot = 1; const Object keycap : keycaps) {
        add({useOn(keycap, "z10", numbered("j", slot), slotFilled(slot))});
        ++slot;
    }
    add({typeCode()});
    return {.room = rooms::definitionOf(1), .goals = std::move(goals), .lentObjects = {Battery, Remote}};
}

const Registration registration(1, suite);

} // namespace
} // namespace tallowby::test
