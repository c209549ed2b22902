#include "rooms/room15/puzzles.hpp"

namespace tallowby::rooms::room15 {

using namespace engine;

namespace {

struct LampRun {
    Scene scene;
    Goal goal;
    Puzzle puzzle;
    std::vector<Clip> buttons;
    std::vector<Clip> lamps;

    void wire() {
        buttons = piecesOf(scene, goal.size());
        lamps = piecesOf(scene, goal.size(), "l");
        for (std::size_t i = 0; i < buttons.size(); ++i)
            buttons[i].onPress([this, i] { step(buttons[i], lamps[i]); });
    }

    /// A button has one frame more than its lamp: it shows its first only until it is tapped.
    void step(const Clip& button, const Clip& lamp) const {
        button.goTo(lamp.frame() + 1);
        lamp.goTo(lamp.frame() % lamp.frameCount() + 1);
        if (showGoal(lamps, goal) && puzzle.gate(scene))
            puzzle.solve(scene, buttons);
    }
};

} // namespace

Step lampLock(Goal goal, Puzzle puzzle) {
    return puzzleOf<LampRun>(std::move(goal), std::move(puzzle));
}

} // namespace tallowby::rooms::room15
