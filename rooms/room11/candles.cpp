/*
 * Exchanges the frames of two tapped candles and keeps the room's flags in step with the flame.
 * candleSwap() wires the taps to press(), which either marks a first candle through hold() or
 * swaps its frame with the second's. A candle that reaches frame 2 then becomes the one lit,
 * through candle().
 */
#include "rooms/room11/candles.hpp"

#include "engine/engine.hpp"
#include "rooms/room11/objects.hpp"

namespace tallowby::rooms::room11 {

using namespace engine;

namespace {

constexpr int candles = 3;
constexpr Family held{"held"}; ///< The candle is the first of a pair.

Clip candleOf(const Scene& scene, int number) {
    return scene[display::numbered("candle", number)];
}

void hold(const Scene& scene, int number, bool isHeld) {
    scene.room.set(held(number), isHeld);
    candleOf(scene, number)["halo"].setVisible(isHeld);
}

void press(const Scene& scene, int tapped) {
    for (int first = 1; first <= candles; ++first) {
        if (!scene.room.has(held(first)))
            continue;
        // Saved because the next line overwrites it: frames 2 and 1 become 1 and 2. Tapping the
        // held candle again changes no frame and just lets it go.
        const int frame = candleOf(scene, first).frame();
        candleOf(scene, first).goTo(candleOf(scene, tapped).frame());
        candleOf(scene, tapped).goTo(frame);
        hold(scene, first, false);
        return;
    }
    hold(scene, tapped, true);
}

} // namespace

Step candle(int number) {
    return onFrame(2, {forEach(1, candles, [](int any) { return clear(candleLit(any)); }), set(candleLit(number))});
}

Step candleSwap() {
    return [](const Scene& scene) {
        for (int number = 1; number <= candles; ++number) {
            // Applying the flag again brings back the halo of a candle held since an earlier
            // showing.
            hold(scene, number, scene.room.has(held(number)));
            candleOf(scene, number).onPress([scene, number] { press(scene, number); });
        }
    };
}

} // namespace tallowby::rooms::room11
