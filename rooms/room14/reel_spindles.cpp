/*
 * Fills three spindles with reels in two taps each: the `s` button arms a spindle, and the `ss`
 * button offers it the object selected in the room. Both go through `armed`, so at most one
 * spindle waits at a time. The spindle's frame and its room flag record that it is filled, and the
 * third flag leads on to the next view.
 */
#include "rooms/room14/puzzles.hpp"

#include "engine/engine.hpp"
#include "rooms/room14/objects.hpp"

namespace tallowby::rooms::room14 {

using namespace engine;
using display::numbered;

namespace {

constexpr int spindles = 3;
constexpr int empty = 1;
constexpr int filled = 2;

struct SpindleRun {
    Scene scene;
    int armed = 0; ///< The spindle whose button has been pressed, or 0.

    Clip look(int spindle) const { return scene[numbered("w", spindle)]; }

    void wire() {
        for (int spindle = 1; spindle <= spindles; ++spindle) {
            // Pressing a filled spindle arms 0, which also disarms whichever spindle was waiting.
            scene[numbered("s", spindle)].onPress(
                [this, spindle] { arm(look(spindle).frame() == empty ? spindle : 0); });
            scene[numbered("ss", spindle)].onPress([this, spindle] { offerSelection(spindle); });
        }
    }

    void arm(int chosen) {
        armed = chosen;
        for (int spindle = 1; spindle <= spindles; ++spindle)
            look(spindle).setGlow(spindle == chosen ? std::optional(display::Glow{}) : std::nullopt);
    }

    void offerSelection(int spindle) {
        Room& room = scene.room;
        const int object = room.selected();
        if (object == 0 || !room.has(reelNoticeSeen))
            return;
        // Spindles count from 1, so an `armed` of 0 never matches. The range test needs the reels
        // to stay adjacent among the room's objects.
        const bool fits = armed == spindle && object >= TopReel && object <= BottomReel;
        // An object that doesn't fit still costs the arming; a press with nothing selected
        // returned earlier and leaves it.
        arm(0);
        if (!fits)
            return;
        look(spindle).goTo(filled);
        room.deselect();
        room.freeobject(object);
        room.set(spindleFilled(spindle));
        if (room.has(spindleFilled(1)) && room.has(spindleFilled(2)) && room.has(spindleFilled(3))) {
            room.set(reelsOnSpindles);
            room.goTo("zoom20"); // Ends this run: only locals may be used from here on.
            room.host().interAdFun();
        }
    }
};

} // namespace

Flag spindleFilled(int spindle) {
    return open(10 + spindle);
}

Step reelSpindles() {
    return [](const Scene& scene) {
        SpindleRun& run = scene.self.own<SpindleRun>(SpindleRun{scene});
        Puzzle{}.whenLive(scene, [&run] { run.wire(); });
    };
}

} // namespace tallowby::rooms::room14
