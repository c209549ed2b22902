/*
 * Wires a counter and two draggable hands into a puzzle that is solved when the counter stands at
 * 9 and the hands have been let go on opposite bearings. A release on a bearing marks it for that
 * hand and, after a short delay, runs the same test that a press of the counter runs at once. The
 * gate must hold both for a release to leave a mark and for the puzzle to be solved.
 */
#include "rooms/room12/puzzles.hpp"

#include "engine/room.hpp"

namespace tallowby::rooms::room12 {

using namespace engine;

namespace {

constexpr int cratesAtDepot = 9;
constexpr Time beforeTest = 200ms;

/// The bearings that a hand has been let go on. They add up until it is let go on neither.
struct Marks {
    bool first = false;
    bool second = false;
};

/// Shared with its delays, so that a last release still counts when the player turns away at once.
class RouteCompass : public std::enable_shared_from_this<RouteCompass> {
public:
    RouteCompass(Scene scene, Puzzle puzzle) : scene_(std::move(scene)), puzzle_(std::move(puzzle)) {}

    // This cannot be done in the constructor: shared_from_this() needs a shared_ptr that already
    // owns the object.
    void wire() {
        counter_ = scene_["s1"];
        counter_.onPress([self = shared_from_this()] { self->turnCounter(); });
        wire({.name = "big", .offset = 30, .grip = "hit"}, big_);
        wire({.name = "small", .offset = -50, .grip = "kit"}, small_);
    }

private:
    void wire(const Hand& hand, Marks& marks) {
        const Clip grip = scene_[hand.name][hand.grip];
        // The marks are members of this object, so the reference stays good while the handler
        // holds self.
        turnByDragging(
            scene_, hand, [] {}, [self = shared_from_this(), grip, &marks] { self->release(grip, marks); });
    }

    void turnCounter() {
        // Frames count from 1: with 10 of them, 9 goes to 10 and 10 back to 1.
        count_ = count_ % counter_.frameCount() + 1;
        counter_.goTo(count_);
        test();
    }

    void release(const Clip& grip, Marks& marks) {
        const bool onFirst = grip.overlaps(scene_["hit1"]);
        const bool onSecond = grip.overlaps(scene_["hit2"]);
        if (!(onFirst || onSecond) || !puzzle_.gate(scene_)) {
            marks = {};
            return;
        }
        marks = {marks.first || onFirst, marks.second || onSecond};
        scene_.room.clip().after(beforeTest, [self = shared_from_this()] { self->test(); });
    }

    void test() const {
        const bool onBothBearings = (big_.first && small_.second) || (big_.second && small_.first);
        if (count_ == cratesAtDepot && onBothBearings && puzzle_.gate(scene_))
            puzzle_.solve(scene_, {counter_});
    }

    Scene scene_;
    Puzzle puzzle_;
    Clip counter_;
    int count_ = 1;
    Marks big_;
    Marks small_;
};

} // namespace

Step routeCompass(Puzzle puzzle) {
    return [puzzle = std::move(puzzle)](const Scene& scene) {
        puzzle.whenLive(scene, [compass = std::make_shared<RouteCompass>(scene, puzzle)] { compass->wire(); });
    };
}

} // namespace tallowby::rooms::room12
