/*
 * Solves a puzzle when its studs are pressed in index order from 0; a press out of turn starts the
 * count again.
 */
#include "rooms/room03/puzzles.hpp"

namespace tallowby::rooms::room03 {

using namespace engine;

namespace {

struct StudRun {
    Scene scene;
    Puzzle puzzle;
    std::vector<Clip> studs;
    std::size_t count = 0; ///< The studs turned so far.

    void wire() {
        for (std::size_t index = 0; index < studs.size(); ++index)
            studs[index].on(display::Event::Down, [this, index] { press(index); });
    }

    void press(std::size_t index) {
        if (!puzzle.gate(scene))
            return;
        // With studs 0 and 1 turned, pressing 0 again sends all back, and that press doesn't count
        // as a new first one.
        if (index != count) {
            count = 0;
            for (const Clip& stud : studs)
                stud.goTo(1);
            return;
        }
        studs[index].playFrom(2);
        if (++count == studs.size())
            puzzle.solve(scene);
    }
};

} // namespace

Step studOrder(int studs, Puzzle puzzle) {
    return [studs, puzzle = std::move(puzzle)](const Scene& scene) {
        // The handlers capture this and run, so both must refer to the scene's own instance, not
        // the temporary.
        StudRun& run = scene.self.own<StudRun>(StudRun{scene, puzzle});
        puzzle.whenLive(scene, [&run, studs] {
            // Filled before wire(), which loops over the studs.
            run.studs = piecesOf(run.scene, static_cast<std::size_t>(studs));
            run.wire();
        });
    };
}

} // namespace tallowby::rooms::room03
