/*
 * Runs the plate through three frames: fitted, where it waits a moment; tracing, where pressing a
 * star shows its line; and the open niche, reached once the lines all show. The tracing frame also
 * serves as the plate slid shut, told apart by plateOverNiche, so the player can go back and forth
 * between it and the niche.
 */
#include "rooms/room08/puzzles.hpp"

#include "engine/engine.hpp"
#include "rooms/room08/objects.hpp"

#include <algorithm>

namespace tallowby::rooms::room08 {

using namespace engine;
using display::Event;
using display::numbered;

namespace {

constexpr int points = 3;

enum Frame { Fitted = 2, Tracing, NicheOpen };

/// The pen is gone with its frame, and these listeners with it.
void followPointer(const Scene& scene) {
    const Clip pen = scene["pen"];
    const auto follow = [scene, pen] { pen.moveTo(scene.self.pointer()); };
    pen.raiseToTop();
    pen.onScreen(Event::Down, follow);
    pen.onScreen(Event::Move, follow);
    // Brings the pen to the pointer at once; otherwise it would stay where it was drawn until the
    // first event.
    follow();
}

bool allLinesShow(const Scene& scene) {
    return std::ranges::all_of(piecesOf(scene, points, "l"), &Clip::visible);
}

Step tracePoint(int point) {
    const std::string star = numbered("b", point);
    const std::string line = numbered("l", point);
    const Step disarm = [star](const Scene& scene) { scene[star].disarm(); };
    // The line has to be hidden first, since allLinesShow takes a visible line as a pressed star.
    // The stars may be pressed in any order, and whichever press shows the last line ends the
    // tracing.
    return {hide(line), onPress(star, {disarm, show(line),
                                       when(allLinesShow, {hide("pen"), after(500ms, showFrame(NicheOpen))})})};
}

} // namespace

Step tracingFrame() {
    // A plate that was traced and has been slid open again meanwhile must not ask for a second tracing.
    const Step settle = after(200ms, when(!plateTraced || plateOverNiche, showFrame(Tracing)));
    const Step slidShut{show("/back_btn"), hide("pen"),
                        onPress("slab1", {clear(plateOverNiche), showFrame(NicheOpen)})};
    return {onFrame(Fitted, {hideBack(), when(n(DoorKey), showFrame(NicheOpen), settle)}),
            onFrame(Tracing, when(plateOverNiche, slidShut, {followPointer, forEach(1, points, tracePoint)})),
            onFrame(NicheOpen, {set(plateTraced), set(e(3)), freeobject(StarChart), pickup(DoorKey),
                                piece(Glass, 10), when(n(DoorKey), show("/back_btn"), hideBack()),
                                onPress("slab", {set(plateOverNiche), showFrame(Tracing)})})};
}

} // namespace tallowby::rooms::room08
