#include "shell/exit_dialog.hpp"

namespace tallowby::shell {

using namespace std::chrono_literals;

namespace {

constexpr display::Point openPosition{717.85, 380.35};
constexpr display::Point closedPosition{openPosition.x, 1500};

void fadeAway(const display::Clip& dialog) {
    dialog.tween({.alpha = 0}, 700ms, [dialog] {
        dialog.hide();
        dialog.moveTo(closedPosition);
    });
}

} // namespace

void openExitDialog(const display::Clip& dialog, display::Handler quit) {
    // Takes the alpha over from a fade still under way, which would hide the dialog as it ends.
    dialog.tween({.alpha = 1}, 0ms);
    dialog.setAlpha(1);
    dialog.show();
    dialog.moveTo(openPosition);
    dialog["yes_btn"].onPress(std::move(quit));
    dialog["no_btn"].onPress([dialog] { fadeAway(dialog); });
}

} // namespace tallowby::shell
