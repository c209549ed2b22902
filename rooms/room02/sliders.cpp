/*
 * Lets four wagons be dragged along their sidings, and solves the puzzle when the last of them is
 * let go at its far end. A press starts the drag and listens for moves and for the release.
 * Leaving the track or letting go too early rolls the wagon home. Either way letRoll ends the
 * drag, and a wagon that has reached its goal is disarmed, so it is counted once.
 */
#include "rooms/room02/puzzles.hpp"

#include <array>

namespace tallowby::rooms::room02 {

using namespace engine;
using display::Event;
using display::numbered;
using display::Point;
using display::Tween;

namespace {

struct Siding {
    int number;
    Point home;
    Point goal;
};

constexpr std::array<Siding, 4> sidings{{
    {1, {-186.55, -141.55}, {193, -141.55}},
    {2, {194.55, -32.55}, {-187, -32.55}},
    {3, {-186.55, 81.45}, {195.45, 81.45}},
    {4, {194.55, 181.45}, {-187.45, 181.45}},
}};
constexpr Time rollTime = 500ms;

struct Sliders {
    Scene scene;
    Puzzle puzzle;
    std::size_t count = 0; ///< Of the locked sliders.

    Clip part(std::string_view prefix, const Siding& siding) const {
        return scene[numbered(prefix, siding.number)];
    }

    void wire() {
        if (!puzzle.gate(scene))
            return;
        // The handlers may keep a reference to the siding because the array has static storage and
        // outlives them.
        for (const Siding& siding : sidings)
            part("s", siding).onPress([this, &siding] { press(siding); });
    }

    void press(const Siding& siding) {
        const Clip slider = part("s", siding);
        slider.startDrag();
        // One that is still rolling home is caught: this takes over from that tween.
        slider.tween(Tween::to(slider.position()), 1ms);
        slider.on(Event::Move, [this, &siding] { movefuns1(siding); });
        slider.on(Event::Up, [this, &siding] { itemfuns1(siding); });
    }

    void movefuns1(const Siding& siding) const {
        if (!part("s", siding).overlaps(part("hit", siding)))
            letRoll(siding, siding.home);
    }

    void itemfuns1(const Siding& siding) {
        const Clip slider = part("s", siding);
        if (!slider.overlaps(part("hitt", siding))) {
            letRoll(siding, siding.home);
            return;
        }
        letRoll(siding, siding.goal);
        slider.disarm();
        if (++count == sidings.size())
            puzzle.solve(scene);
    }

    // Both listeners are dropped before the roll, or further pointer moves off the track would
    // keep starting it afresh.
    void letRoll(const Siding& siding, Point to) const {
        const Clip slider = part("s", siding);
        slider.stopDrag();
        slider.off(Event::Move);
        slider.off(Event::Up);
        slider.tween(Tween::to(to), rollTime);
    }
};

} // namespace

Step sliders(Puzzle puzzle) {
    return puzzleOf<Sliders>(std::move(puzzle));
}

} // namespace tallowby::rooms::room02
