/*
 * Builds prop behaviours out of smaller steps. Running such a step on a prop registers frame
 * handlers, and progress then comes from those: showing a frame runs its script, which may wait,
 * wire a hot spot or show another frame. Where several scripts share a frame, one that may leave
 * it comes last.
 */
#include "engine/props.hpp"

namespace tallowby::engine {

Step onFrame(int frame, Step script) {
    return [frame, script = std::move(script)](const Scene& scene) {
        scene.self.onFrame(frame, [scene, script] { script(scene); });
    };
}

Step stepping(const Steps& steps) {
    // With the defaults, frames 2, 3 and 4 each wait 300 ms and show the next, so frame 5 comes up
    // 900 ms after frame 2. The blocker rises on 2 and is lifted from 4.
    return forEach(steps.from, steps.to - 1, [&](int frame) {
        const Step raise = steps.blocker && frame == steps.from ? block(*steps.blocker) : Step();
        const Step lift = steps.blocker && frame + 1 == steps.to ? unblock(*steps.blocker) : Step();
        return onFrame(frame, {raise, after(steps.pace, {lift, showFrame(frame + 1)})});
    });
}

Step container(const Container& container) {
    return {onFrame(1, target(container.target)), openOnce(container.opened, container.steps.to),
            stepping(container.steps), onFrame(container.steps.to, container.offers)};
}

// The blocker is raised and lifted here, not by `stepping`, because it must outlast the arrival at
// the last frame by 300 ms.
Step turningKey(const TurningKey& key) {
    return {onFrame(1, target(key.target)), onFrame(2, block()),
            stepping({.to = key.last, .blocker = std::nullopt}),
            onFrame(key.last, after(300ms, {unblock(), goToView(key.then)}))};
}

Step openOnce(Condition opened, int frame) {
    return onFrame(1, when(std::move(opened), showFrame(frame)));
}

Step movesOn(const MoveOn& move) {
    const auto wire = move.event == display::Event::Click ? onClick : onPress;
    // The flag is set before the prop moves, so the script of frame `to` already finds it set.
    Step used = wire(move.hotSpot, {set(move.sets), move.also, showFrame(move.to)});
    Step again = move.forGood ? when(move.sets, showFrame(move.restsOn.value_or(move.to))) : Step();
    return onFrame(move.from, {std::move(used), std::move(again)});
}

Step pressMovesOn(int from, std::string hotSpot, int to, Flag sets) {
    return movesOn({.hotSpot = std::move(hotSpot),
                    .sets = std::move(sets),
                    .from = from,
                    .to = to,
                    .forGood = false,
                    .event = display::Event::Down});
}

Step lookFrame(int object, int frame, Step script) {
    return onFrame(frame, {setLook(object, frame), std::move(script)});
}

Step lookSwitch(int object, std::string hotSpot, display::Event event) {
    const auto wire = event == display::Event::Click ? onClick : onPress;
    return {onFrame(1, wire(std::move(hotSpot), showFrame(2))), lookFrame(object, 2)};
}

} // namespace tallowby::engine
