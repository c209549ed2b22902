/*
 * Wires a lock in which each window shows the frame picked by the last button pressed in its
 * group, and solves the puzzle on the press that completes the goal while the gate holds.
 */
#include "rooms/room07/window_grid.hpp"

#include <array>

namespace tallowby::rooms::room07 {

using namespace engine;

namespace {

/// The frame to which each button of a group sends its window.
constexpr std::array<int, 4> looks{3, 4, 2, 5};

struct WindowGrid {
    Scene scene;
    Goal goal;
    Puzzle puzzle;
    std::vector<Clip> windows;
    std::vector<Clip> buttons;

    void wire() {
        windows = piecesOf(scene, goal.size(), "t");
        buttons = piecesOf(scene, goal.size() * looks.size());
        for (std::size_t button = 0; button < buttons.size(); ++button)
            buttons[button].onPress([this, button] { press(button); });
    }

    void press(std::size_t button) const {
        // Buttons run in fours: button 6 sets window 6 / 4 = 1 with look 6 % 4 = 2, which is frame
        // 2.
        windows[button / looks.size()].goTo(looks[button % looks.size()]);
        if (showGoal(windows, goal) && puzzle.gate(scene))
            puzzle.solve(scene, buttons);
    }
};

} // namespace

Step windowGrid(Goal goal, Puzzle puzzle) {
    return puzzleOf<WindowGrid>(std::move(goal), std::move(puzzle));
}

} // namespace tallowby::rooms::room07
