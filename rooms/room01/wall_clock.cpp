#include "rooms/room01/wall_clock.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace tallowby::rooms::room01 {

using namespace engine;
using display::Event;

namespace {

struct ClockHand {
    const char* name;
    const char* marker;
    const char* mark;
    double offset; ///< Added to the pointer's bearing to give the rotation.
    bool counts = false;
};

struct WallClock {
    Scene scene;
    Puzzle puzzle;
    std::array<ClockHand, 2> hands{{{"big", "hit", "hit1", -60}, {"small", "kit", "hit2", 120}}};

    void wire() {
        for (ClockHand& hand : hands)
            scene[hand.name].onPress([this, &hand] { grab(hand); });
    }

    // The listeners belong to the hand, so a drag ends when the clock leaves the screen.
    void grab(ClockHand& hand) {
        hand.counts = false;
        const Clip clip = scene[hand.name];
        clip.disarm();
        clip.onScreen(Event::Move, [this, &hand, clip] {
            clip.setRotation(std::floor(display::bearing(clip.position(), scene.self.pointer()) + 0.5) +
                             hand.offset);
            clip.onScreen(Event::Up, [this, &hand] { release(hand); });
        });
    }

    void release(ClockHand& hand) {
        const Clip clip = scene[hand.name];
        clip.offScreen(Event::Move);
        clip.offScreen(Event::Up);
        hand.counts = clip[hand.marker].overlaps(scene[hand.mark]) && puzzle.gate(scene);
        if (std::ranges::all_of(hands, &ClockHand::counts))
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
