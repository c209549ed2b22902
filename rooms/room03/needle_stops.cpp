/*
 * Moves a needle one frame per press and compares its new frame with the next entry in a list; a
 * frame that doesn't match costs no progress.
 */
#include "rooms/room03/puzzles.hpp"

namespace tallowby::rooms::room03 {

using namespace engine;

namespace {

constexpr Time beforeSwingBack = 200ms;

struct NeedleRun {
    Scene scene;
    std::vector<int> stops;
    Puzzle puzzle;
    std::size_t count = 0; ///< The stops accepted so far.

    void wire() {
        scene["s1"].onPress([this] { press(); });
    }

    void press() {
        const Clip needle = scene["l1"];
        // Wraps at the end: of 12 frames, 5 leads to 6 and 12 to 1.
        needle.goTo(needle.frame() % needle.frameCount() + 1);
        // The size test must come first, as stops[count] is out of range once every stop is
        // accepted.
        if (count == stops.size() || needle.frame() != stops[count] || (count == 0 && !puzzle.gate(scene)))
            return;
        if (++count == stops.size())
            puzzle.solve(scene);
        // The needle's resting position has no mark.
        scene[display::numbered("g", needle.frame() - 1)].setGlow(display::Glow{});
        needle.after(beforeSwingBack, [needle] { needle.goTo(1); });
    }
};

} // namespace

Step needleStops(std::vector<int> stops, Puzzle puzzle) {
    return puzzleOf<NeedleRun>(std::move(stops), std::move(puzzle));
}

} // namespace tallowby::rooms::room03
