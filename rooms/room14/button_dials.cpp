/*
 * Gives each dial of a lock its own button: a press advances that dial by one frame, and if the
 * dials then show the goal and the gate holds, the puzzle is solved.
 */
#include "rooms/room14/puzzles.hpp"

namespace tallowby::rooms::room14 {

using namespace engine;

Step buttonDials(Goal goal, Puzzle puzzle) {
    return [goal = std::move(goal), puzzle = std::move(puzzle)](const Scene& scene) {
        puzzle.whenLive(scene, [scene, goal, puzzle] {
            const std::vector<Clip> buttons = piecesOf(scene, goal.size());
            const std::vector<Clip> dials = piecesOf(scene, goal.size(), "l");
            for (std::size_t i = 0; i < buttons.size(); ++i) {
                buttons[i].onPress([=, dial = dials[i]] {
                    // Wraps round: on a four-frame dial, frame 4 gives 4 % 4 + 1 = 1.
                    dial.goTo(dial.frame() % dial.frameCount() + 1);
                    if (showGoal(dials, goal) && puzzle.gate(scene))
                        puzzle.solve(scene, buttons);
                });
            }
        });
    };
}

} // namespace tallowby::rooms::room14
