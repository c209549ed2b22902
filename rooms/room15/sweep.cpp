#include "rooms/room15/puzzles.hpp"

namespace tallowby::rooms::room15 {

using namespace engine;

namespace {

constexpr int areas = 7;

struct SweepRun {
    enum Leg { Outward, Return, Solved };

    Scene scene;
    Puzzle puzzle;
    Leg leg = Outward;
    int progress = 0; ///< The areas passed since the hand was gripped.

    void wire() {
        turnByDragging(
            scene, {.name = "big", .offset = 5, .grip = "hh"}, [this] { advance(); }, [this] { release(); });
    }

    bool touches(int area) const { return scene["big.hit"].overlaps(scene[display::numbered("hit", area)]); }

    /// Only the first step of a sweep minds its direction; the later ones count from either end.
    void advance() {
        if (progress == 0 && leg == Outward && puzzle.gate(scene) && touches(1))
            progress = 1;
        while (progress > 0 && progress < areas && touches(progress + 1))
            ++progress;
        if (progress == 0 && leg != Outward && touches(areas))
            progress = 1;
        while (progress > 0 && progress < areas && touches(areas - progress))
            ++progress;
    }

    void release() {
        const bool swept = progress == areas;
        progress = 0;
        if (swept && leg == Outward) {
            leg = Return;
        } else if (swept && leg == Return) {
            leg = Solved;
            puzzle.solve(scene);
        }
    }
};

} // namespace

Step sweepAndReturn(Puzzle puzzle) {
    return puzzleOf<SweepRun>(std::move(puzzle));
}

} // namespace tallowby::rooms::room15
