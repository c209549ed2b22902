#include "rooms/room01/wall_clock.hpp"

#include <algorithm>
#include <array>

namespace tallowby::rooms::room01 {

using namespace engine;

namespace {

/// The hands stand on the clock's own origin, so each turns about itself.
Hand clockHand(const char* name, double offset, const char* marker, const char* mark) {
    return {.name = name, .offset = offset, .marker = marker, .mark = mark, .endsOnlyAfterAMove = true};
}

struct WallClock {
    Scene scene;
    Puzzle puzzle;
    std::array<Hand, 2> hands{clockHand("big", -60, "hit", "hit1"), clockHand("small", 120, "kit", "hit2")};
    std::array<bool, 2> counts{}; ///< Whether each hand was let go on its mark since it was last pressed.

    // A hand takes no press while it is dragged; once it is let go, both are armed again.
    void wire() {
        for (std::size_t i = 0; i < hands.size(); ++i)
            turnByDragging(
                scene, hands[i], [] {}, [this, i] { release(i); },
                [this, i] {
                    counts[i] = false;
                    scene[hands[i].name].disarm();
                });
    }

    void release(std::size_t i) {
        const Hand& hand = hands[i];
        counts[i] = scene[hand.name][hand.marker].overlaps(scene[hand.mark]) && puzzle.gate(scene);
        if (std::ranges::all_of(counts, std::identity()))
            puzzle.solve(scene, {scene["big"], scene["small"]});
        else
            wire();
    }
};

} // namespace

Step wallClock(Puzzle puzzle) {
    return puzzleOf<WallClock>(std::move(puzzle));
}

} // namespace tallowby::rooms::room01
