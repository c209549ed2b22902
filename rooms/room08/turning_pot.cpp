/*
 * Counts presses on the pot, moving its lid on by a frame each time, and at the third arms the
 * knob that lifts the lid off. A lid that was put back starts out unscrewed.
 */
#include "rooms/room08/puzzles.hpp"

#include "engine/engine.hpp"
#include "rooms/room08/objects.hpp"

namespace tallowby::rooms::room08 {

using namespace engine;

namespace {

constexpr int tapsToUnscrew = 3;
constexpr int lidOff = 5;

Step armKnob() {
    return onPress("bot", {showFrame(lidOff), interstitial()});
}

void wireLid(const Scene& scene) {
    int& taps = scene.self.own<int>(0);
    scene["pot"].onPress([scene, &taps] {
        // The count runs 1, 2, 3, 0, so a fourth press shows the pot's first frame again.
        taps = (taps + 1) % (tapsToUnscrew + 1);
        (taps == 0 ? showFrame("pot", 1) : nextFrame("pot"))(scene);
        if (taps == tapsToUnscrew)
            armKnob()(scene);
    });
}

} // namespace

Step turningPot() {
    return {
        onFrame(1, {wireLid, when(potLidReplaced, {showFrame("pot", 4), armKnob()})}),
        onFrame(lidOff, {pictureOf(Clockwork), onPress("see_mc", {set(cupSeenFromPot), goToView("open_cup")})})};
}

} // namespace tallowby::rooms::room08
