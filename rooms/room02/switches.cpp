/*
 * Remembers which button of each switch was pressed last, and solves the puzzle when all four
 * states match the goal while the gate holds. The gate is tested only on a press, so a pattern set
 * too early needs one more press, even of the same button, once the gate opens.
 */
#include "rooms/room02/puzzles.hpp"

#include <array>

namespace tallowby::rooms::room02 {

using namespace engine;
using display::numbered;

namespace {

using States = std::array<bool, 4>;

constexpr States goal{true, false, true, false};
constexpr int onMovement = 2;
constexpr int offMovement = 13;

struct Switches {
    Scene scene;
    Puzzle puzzle;
    // The opposite of the goal in each place, so every switch has to be pressed at least once.
    States prv{false, true, false, true};
    std::vector<Clip> buttons;

    void wire() {
        for (int number = 1; number <= std::ssize(prv); ++number) {
            for (const bool on : {true, false}) {
                buttons.push_back(scene[numbered(on ? "s" : "ss", number)]);
                buttons.back().onPress([this, number, on] { press(number, on); });
            }
        }
    }

    void press(int number, bool on) {
        scene[numbered("p", number)].playFrom(on ? onMovement : offMovement);
        prv[number - 1] = on;
        if (prv == goal && puzzle.gate(scene))
            puzzle.solve(scene, buttons);
    }
};

} // namespace

Step switches(Puzzle puzzle) {
    return puzzleOf<Switches>(std::move(puzzle));
}

} // namespace tallowby::rooms::room02
