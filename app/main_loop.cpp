#include "app/main_loop.hpp"

namespace tallowby::app {

using display::Time;

namespace {

Time realTime() {
    return std::chrono::duration_cast<Time>(std::chrono::steady_clock::now().time_since_epoch());
}

/// How long after its present moment the game needs to run again, if no input comes first.
std::optional<Time> timeToNextChange(display::Clock& clock, Time refreshTime) {
    std::optional<Time> rest;
    if (const auto due = clock.nextDue())
        rest = *due - clock.now();
    if (clock.tweening())
        rest = std::min(rest.value_or(refreshTime), refreshTime);
    return rest;
}

} // namespace

void runMainLoop(Game& game, platform::Window& window) {
    display::Stage& stage = game.stage();
    Time advancedAt = realTime();
    bool lookAheadDue = false;
    while (!game.hasQuit()) {
        // What a tap may show next is decoded while the player looks, but not while something moves.
        lookAheadDue = window.present(stage.drawList()) || lookAheadDue;
        if (lookAheadDue && !stage.clock().tweening()) {
            window.lookAhead(game.lookAhead());
            lookAheadDue = false;
        }
        window.setHandCursor(stage.pointer().overHandCursor());

        auto limit = timeToNextChange(stage.clock(), window.refreshTime());
        if (limit)
            *limit -= realTime() - advancedAt;
        const std::vector<platform::Input> inputs = window.wait(limit);

        // Time comes first, so that what an input starts does not begin in the past.
        const Time now = realTime();
        game.advance(now - advancedAt);
        advancedAt = now;
        for (const platform::Input& input : inputs)
            game.handle(input);
        game.advance(Time::zero());
    }
}

} // namespace tallowby::app
