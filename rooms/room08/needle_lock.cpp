/*
 * Turns a needle by a fixed step at each press and sets needleSet by whether it then rests on an
 * opening angle, so one press too many clears it again.
 */
#include "rooms/room08/puzzles.hpp"

#include "engine/engine.hpp"
#include "rooms/room08/objects.hpp"

namespace tallowby::rooms::room08 {

using namespace engine;

namespace {

constexpr int degreesPerTap = 17;

bool opensAt(int angle) {
    return angle == 102 || angle == -71;
}

void wireNeedle(const Scene& scene) {
    int& angle = scene.self.own<int>(0);
    scene["needle"].onPress([scene, &angle] {
        angle += degreesPerTap;
        // From 0, the sixth press reaches 102; the eleventh makes 187, which wraps to -173, and
        // the seventeenth reaches -71.
        if (angle > 180)
            angle -= 360;
        scene["needle"].setRotation(angle);
        // The bolt is drawn back only when the lock is next shown.
        scene.room.set(needleSet, opensAt(angle));
        if (opensAt(angle))
            scene.room.host().interAdFun();
    });
}

} // namespace

Step needleLock() {
    return onFrame(1, when(needleSet, showFrame(2), when(cometChartSeen, {hide("guard"), wireNeedle})));
}

} // namespace tallowby::rooms::room08
