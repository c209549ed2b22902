/*
 * Takes the number pad from empty slots to the open exit. Each fitted keycap redraws the keys and
 * calls `startEntry`, which arms them once all ten slots are filled; from then on each digit typed
 * is checked against the code.
 */
#include "rooms/room01/number_pad.hpp"

#include "engine/room.hpp"
#include "engine/steps.hpp"
#include "rooms/room01/objects.hpp"

namespace tallowby::rooms::room01 {

using namespace engine;
using display::numbered;

namespace {

constexpr std::string_view padCode = "0917";
constexpr std::size_t displayLength = 6;
constexpr int slots = keycaps.size();

Condition allOf(Family family, int count) {
    Condition all;
    for (int number = 1; number <= count; ++number)
        all = all && family(number);
    return all;
}

/// The code counts only once everything that gives it away has been found.
Condition cluesFound() {
    return allOf(mixtureShown, 4) && digitsDrawerOpen && temp(BlueCard) && temp(RoseCard);
}

Step openExit() {
    // The flag comes before the change of view, because the script of bg1 reads it to show the
    // door's second frame.
    return {set(codeAccepted),     hideOptions(),    goToView("bg1"),  show("inv_panel"), hide("nextbtn"),
            hide("inventorybox1"), hide("prev_inv"), hide("next_inv"), hide("gnd2")};
}

void emptyDisplay(const Scene& scene) {
    scene["swp_txt2"].setText("");
}

Step typeDigit(int digit) {
    return {onPress("clr", emptyDisplay), [digit](const Scene& scene) {
                const Clip display = scene["swp_txt2"];
                if (display.text().size() == displayLength)
                    return;
                display.setText(display.text() + std::to_string(digit));
                // Checked only as a digit is typed, and against the whole display: 10917 does not
                // match, and a code typed before the last clue must be cleared and typed again.
                if (display.text() == padCode && cluesFound()(scene))
                    openExit()(scene);
            }};
}

/// Empties the display, and arms the keys once all are in.
Step startEntry() {
    const Step armKeys = forEach(0, 9, [](int digit) { return onPress(numbered("n", digit), typeDigit(digit)); });
    return {emptyDisplay, when(allOf(slotFilled, slots), {armKeys, interstitial()})};
}

/// Unlike the room's other targets, a slot puts out the glow of a wrong object, which stays selected.
Step fitInSlot(int slot) {
    return [slot](const Scene& scene) {
        scene.room.useOn(slot);
        scene.room.bar().clearGlows();
    };
}

} // namespace

Step fittedKeys() {
    return forEach(1, slots, [](int slot) {
        // Slot 10 holds the 0 key: 10 % 10 gives n0, while slot 3 gives n3.
        const std::string key = numbered("n", slot % slots);
        return when(slotFilled(slot), {show(key), hide(numbered("j", slot))}, hide(key));
    });
}

Step numberPad() {
    return forEach(1, slots, [](int slot) {
        return when(slotFilled(slot), startEntry(), onPress(numbered("j", slot), fitInSlot(slot)));
    });
}

// Slots count from 1, so slot 10 takes the last keycap, and 0 or 11 throws. The effect relies on
// the slot's flag being set already: otherwise `fittedKeys` would hide the new key.
UseRule keycapRule(int slot) {
    return {.object = keycaps.at(static_cast<std::size_t>(slot - 1)),
            .target = slot,
            .sets = slotFilled(slot),
            .effect = {fittedKeys(), startEntry()}};
}

} // namespace tallowby::rooms::room01
