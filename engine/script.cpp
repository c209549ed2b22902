/*
 * Turns a room's tables into behaviour. Steps and conditions are stored callables that act on
 * whatever Scene they are given; steps nest into sequences, and conditions combine into new ones.
 * Paths are resolved at each run, not when the table is built.
 */
#include "engine/script.hpp"

#include "engine/room.hpp"

namespace tallowby::engine {

Clip Scene::operator[](std::string_view path) const {
    if (path.starts_with('/'))
        return room.clip().find(path.substr(1));
    return path.starts_with('?') ? self.find(path.substr(1)) : self[path];
}

Step::Step(std::initializer_list<Step> steps) : Step(std::vector<Step>(steps)) {}

Step::Step(std::vector<Step> steps)
    : action_([steps = std::move(steps)](const Scene& scene) {
          for (const Step& step : steps)
              step(scene);
      }) {}

void Step::operator()(const Scene& scene) const {
    // A default Step holds no action; when relies on this for an otherwise that is left out.
    if (action_)
        action_(scene);
}

Condition::Condition(Flag flag)
    : test_([flag = std::move(flag)](const Scene& scene) { return scene.room.has(flag); }) {}

// Still short-circuits, although it is overloaded: other is tested only if one holds.
Condition operator&&(Condition one, Condition other) {
    return
        [one = std::move(one), other = std::move(other)](const Scene& scene) { return one(scene) && other(scene); };
}

Condition operator||(Condition one, Condition other) {
    return
        [one = std::move(one), other = std::move(other)](const Scene& scene) { return one(scene) || other(scene); };
}

Condition operator!(Condition condition) {
    return [condition = std::move(condition)](const Scene& scene) { return !condition(scene); };
}

Condition never() {
    return [](const Scene&) { return false; };
}

} // namespace tallowby::engine
