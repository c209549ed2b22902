/*
 * Scripts a full solution of room 15 as ordered goals, with actions for the lamps, the charges,
 * the slide and the exploder. The lever sweep is kept outside the unnamed namespace, so code
 * elsewhere can call it too. Tools are prepared before they are needed: the key is cast from shot,
 * mould and blowlamp before the safe, and the crank is fitted before the shutter is wound.
 */
#include "tests/walkthroughs/room15.hpp"

#include "rooms/registry.hpp"
#include "rooms/room15/objects.hpp"

namespace tallowby::test {

// Drags the lever through the centre of every contact between the two, both ends included. From 7
// to 1 the step is -1 and the loop stops at 0, after seven points. With equal ends the step is
// also -1, and the path is that single contact.
void sweepLever(Player& player, int from, int to) {
    const int step = from < to ? 1 : -1;
    std::vector<display::Point> way;
    for (int contact = from; contact != to + step; contact += step)
        way.push_back(player.clip(display::numbered("solz5.hit", contact)).bounds().centre());
    // One drag carries the whole path, so the lever is not let go between contacts.
    player.drag("big.hh", way);
}

namespace {

using namespace rooms::room15;

// Turns lamps 1 to 4 to frames 3, 4, 1 and 2 by tapping the button with the same number.
void setLamps(Player& player) {
    // Lamps that were set before the deed was read must go round once more.
    player.tap("solz1.s1");
    int number = 0;
    for (const int frame : {3, 4, 1, 2}) {
        const display::Clip lamp = player.clip(display::numbered("solz1.l", ++number));
        const std::string button = display::numbered("solz1.s", number);
        // The frame is read again after each tap. Tapping also ends as soon as the button is out
        // of reach, even if the lamp does not show its frame.
        while (lamp.frame() != frame && player.driver.reach(button))
            player.tap(button);
    }
}

void lightCharges(Player& player) {
    player.reenter();
    for (const int charge : inOrder(5))
        player.tap(display::numbered("solz4.s", charge));
}

// Uses the slide only if pla is not yet at frame 3, so a repeated run does not use it again. The
// look is reported before zss5 is tapped, while the slide is still as it was left.
void viewSlide(Player& player) {
    if (player.frame("pla") != 3)
        player.useOn(Slide, "hitstobj3");
    player.onLook(player);
    player.tap("zss5");
}

// Sweeps out from contact 1 to 7 and back again, as two separate drags.
void armExploder(Player& player) {
    player.reenter();
    sweepLever(player, 1, 7);
    sweepLever(player, 7, 1);
}

Walkthrough cabin() {
    // Lead shot and blowlamp both go to target 4 of the mould, shot first, and the second goal is
    // met when the blowlamp is used up. The goal on zs31 accepts either the open bag or frame 7,
    // so it stays met after the bag is opened. The last goal is judged by the view reached,
    // zoom45.
    return {.room = rooms::definitionOf(15),
            .routes = {{"zoom6", "zoom5", "zss1"},
                       {"zoom17", "zoom15", "zss2"},
                       {"zoom22", "zoom20", "zss3"},
                       {"zoom36", "zoom32", "zss4"},
                       {"zoom46", "zoom43", "zss41"}},
            .goals =
                {
                    take(Deed, "zoom3"),
                    take(Mould, "zoom8"),
                    take(LeadShot, "zoom9"),
                    take(Slab, "zoom29"),
                    tapOn(Deed, "zs1", lookIs(Deed, 2)),
                    {cabinetOpen, "zoom6", setLamps},
                    take(Blowlamp, "zoom5"),
                    useOn(LeadShot, Mould, 4, mouldFilled),
                    useOn(Blowlamp, Mould, 4, usedUp(Blowlamp)),
                    take(CastKey, Mould),
                    useOn(CastKey, "zoom17", 1, safeUnlocked),
                    take(Notebook, "zoom15"),
                    tapOn(Notebook, "zs2", lookIs(Notebook, 2)),
                    setDials("zoom22", "solz2", {4, 3, 2, 1}, benchOpen),
                    take(Tin, "zoom20"),
                    tapOn(Tin, "zs3", lookIs(Tin, 2)),
                    take(Acid, Tin),
                    tapOn(Slab, "zsk2", lookReached(Slab, 2)),
                    tapOn(Slab, "zsl2", lookReached(Slab, 3)),
                    useOn(Acid, Slab, 5, acidPoured),
                    tapOn(Slab, "zs31",
                          [](Player& player) { return player.has(bagOpen) || player.frame("panel5.objj") == 7; }),
                    setDials("zoom36", "solz3", {3, 1, 5, 9}, bagOpen),
                    take(Pouch, "zoom32"),
                    take(Slide, "zoom32"),
                    take(BlastingPlan, Pouch),
                    tapOn(BlastingPlan, "zs4", lookIs(BlastingPlan, 2)),
                    {boulderBlasted, "zoom40", lightCharges},
                    take(Crank, "zoom40"),
                    useOn(Crank, "zoom41", 2, crankFitted),
                    tapOn("zoom41", "zss51", shutterWound),
                    {slideSeen, "zoom41", viewSlide},
                    {exploderArmed, "zoom46", armExploder},
                    tapOn("zoom43", "zss415", exploderFired),
                    tapOn("bg1", "hit12", [](Player& player) { return player.status().view == "zoom45"; }),
                },
            .lentObjects = {Slide}};
}

// Shares its name with the registrations of the other rooms, which the unnamed namespace allows.
const Registration registration(15, cabin);

} // namespace
} // namespace tallowby::test
