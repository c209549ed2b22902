/*
 * Moves props along frame ranges in two halves that must agree: `following` lets a prop step from
 * `from + 1` to `to`, while the step from `setOffProps` searches the room's whole clip tree and
 * sends a resting prop to `from + 1`, where that stepping takes over.
 */
#include "fetched/stages.hpp"

#include "engine/engine.hpp"

namespace tallowby::fetched {

using namespace engine;

namespace {

void setOff(const Room& room, const Clip& clip, const PropStages& stages) {
    if (const auto own = stages.find(clip.className()); own != stages.end())
        for (const Stage& stage : own->second)
            if (clip.frame() == stage.from && room.has(stage.on))
                clip.goTo(stage.from + 1);
    for (const Clip& child : clip.children())
        setOff(room, child, stages);
}

} // namespace

Step following(const std::vector<Stage>& stages) {
    Step behaviour;
    // Each turn wraps the steps gathered so far, which keeps them in the list's order.
    for (const Stage& stage : stages)
        behaviour = {behaviour, onFrame(stage.from, when(stage.on, showFrame(stage.to))),
                     stepping({.from = stage.from + 1, .to = stage.to, .pace = stage.pace})};
    return behaviour;
}

Step setOffProps(std::shared_ptr<const PropStages> stages) {
    return [stages = std::move(stages)](const Scene& scene) {
        for (const Clip& child : scene.room.clip().children())
            setOff(scene.room, child, *stages);
    };
}

} // namespace tallowby::fetched
