/*
 * Moves a pressed cell on to its next frame, then solves the puzzle if a three by three figure
 * stands somewhere in the grid with the other cells blank. The goal is not one fixed picture, so a
 * press is tested against a goal for each place where the figure fits.
 */
#include "rooms/room02/puzzles.hpp"

namespace tallowby::rooms::room02 {

using namespace engine;

namespace {

constexpr int side = 5;
constexpr int blank = 1;
constexpr int figureSide = 3;
constexpr int figure[figureSide][figureSide] = {{8, 5, 2}, {9, 6, 3}, {10, 7, 4}};

// Cells are numbered row by row: with top 1 and left 2, the figure's first cell lands on 1 * 5 + 2
// = 7.
Goal figureAt(int top, int left) {
    Goal goal(side * side, blank);
    for (int row = 0; row < figureSide; ++row)
        for (int column = 0; column < figureSide; ++column)
            goal[(top + row) * side + left + column] = figure[row][column];
    return goal;
}

bool showFigure(const std::vector<Clip>& cells) {
    for (int top = 0; top + figureSide <= side; ++top)
        for (int left = 0; left + figureSide <= side; ++left)
            if (showGoal(cells, figureAt(top, left)))
                return true;
    return false;
}

struct JunctionGrid {
    Scene scene;
    Puzzle puzzle;
    std::vector<Clip> cells;

    void wire() {
        if (!puzzle.gate(scene))
            return;
        cells = piecesOf(scene, side * side);
        for (const Clip& cell : cells)
            cell.onPress([this, cell] { press(cell); });
    }

    void press(const Clip& cell) const {
        // Frames count from 1, so the last wraps round: with ten frames, 10 % 10 + 1 = 1.
        cell.goTo(cell.frame() % cell.frameCount() + 1);
        if (showFigure(cells))
            puzzle.solve(scene, cells);
    }
};

} // namespace

Step junctionGrid(Puzzle puzzle) {
    return puzzleOf<JunctionGrid>(std::move(puzzle));
}

} // namespace tallowby::rooms::room02
