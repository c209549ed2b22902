/*
 * Runs the laser as a small state machine: `pressCount` says which press of a combination comes
 * next, and each light is a frame of the prop. Reaching a mixture's frame sets its flag, so the
 * buttons never set flags themselves.
 */
#include "rooms/room01/laser.hpp"

#include "engine/props.hpp"
#include "rooms/room01/objects.hpp"

namespace tallowby::rooms::room01 {

using namespace engine;

namespace {

enum Button { None, RedButton, GreenButton, BlueButton };
// The values are frame numbers. Yellow to White must stay in the order of the mixture flags: White
// is 8, and 8 - 5 + 1 gives flag 4.
enum Look { Red = 2, Green, Blue, Yellow, Cyan, Magenta, White };

struct Laser {
    Scene scene;
    Puzzle puzzle;
    int pressCount = 1;
    Button first = None;
    Button third = None; ///< Outlasts its combination, until the next third press.

    void wire() {
        for (const Button button : {RedButton, GreenButton, BlueButton})
            scene[display::numbered("s", button)].onPress([this, button] { press(button); });
    }

    void press(Button button) {
        if (pressCount == 1)
            pressFirst(button);
        else if (pressCount == 2)
            pressSecond(button);
        else
            pressThird(button);
    }

    // Blue ends a combination at once. After red, green, red, `third` is still red, so blue alone
    // shows magenta.
    void pressFirst(Button button) {
        first = button;
        if (button == BlueButton)
            show(third == RedButton ? Magenta : Blue, 1);
        else
            show(button == RedButton ? Red : Green, 2);
    }

    // Any other pair, such as green then red, changes nothing and still awaits a second press.
    void pressSecond(Button button) {
        if (button == BlueButton)
            show(first == RedButton ? Magenta : Cyan, 1);
        else if (first == RedButton && button == GreenButton)
            show(Yellow, 3);
    }

    void pressThird(Button button) {
        third = button;
        pressCount = 1;
        if (button == BlueButton)
            scene.self.goTo(White);
    }

    void show(Look look, int nextPress) {
        pressCount = nextPress;
        scene.self.goTo(look);
    }
};

} // namespace

Step laser(Condition gate) {
    return {forEach(Yellow, White, [](int look) { return onFrame(look, set(mixtureShown(look - Yellow + 1))); }),
            when(std::move(gate), puzzleOf<Laser>(Puzzle{.start = std::nullopt}))};
}

} // namespace tallowby::rooms::room01
