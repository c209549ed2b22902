#include "rooms/room12/puzzles.hpp"

#include <array>
#include <set>

namespace tallowby::rooms::room12 {

using namespace engine;

namespace {

constexpr std::array dealtSigns{9, 6, 5, 1, 8, 3, 2, 4, 7};
constexpr std::size_t columns = dealtSigns.size();

/// The flags come first among the pieces, then the signs. A flag's frame 1 is a blank outside its cycle, so the
/// flag of each sign is one frame further on.
struct SignalBoard {
    Scene scene;
    Puzzle puzzle;
    std::vector<Clip> pieces;

    void wire() {
        pieces = piecesOf(scene, 2 * columns);
        for (std::size_t column = 0; column < columns; ++column) {
            wire(flag(column), 2);
            wire(sign(column), 1);
            sign(column).goTo(dealtSigns[column]);
        }
    }

    const Clip& flag(std::size_t column) const { return pieces[column]; }
    const Clip& sign(std::size_t column) const { return pieces[columns + column]; }

    void wire(const Clip& piece, int firstPosition) const {
        piece.onPress([this, piece, firstPosition] {
            piece.goTo(piece.frame() < piece.frameCount() ? piece.frame() + 1 : firstPosition);
            if (allSignsAreMatched() && puzzle.gate(scene))
                puzzle.solve(scene, pieces);
        });
    }

    bool allSignsAreMatched() const {
        std::set<int> matched;
        for (std::size_t column = 0; column < columns; ++column)
            if (flag(column).frame() == sign(column).frame() + 1)
                matched.insert(sign(column).frame());
        return matched.size() == columns;
    }
};

} // namespace

Step signalBoard(Puzzle puzzle) {
    return [puzzle = std::move(puzzle)](const Scene& scene) {
        auto& board = scene.self.own<SignalBoard>(SignalBoard{scene, puzzle});
        puzzle.whenLive(scene, [&board] { board.wire(); });
    };
}

} // namespace tallowby::rooms::room12
