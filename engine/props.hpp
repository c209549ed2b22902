// The kinds of prop that recur. Each gives a behaviour, and a list of behaviours is a behaviour too.
#pragma once

#include "engine/steps.hpp"

namespace tallowby::engine {

/// Runs the script each time the frame is shown. A script that leaves its frame should do so last.
Step onFrame(int frame, Step script);

/// Frames that follow one another by themselves, once the prop has been sent to the first.
struct Steps {
    int from = 2;
    int to = 5;
    Time pace = 300ms;
    std::optional<Blocker> blocker = Blocker::Panel; ///< Up from the first frame until just before the last.
};
Step stepping(const Steps& steps = {});

/// Shut on frame 1, where it holds a target. A use rule sends it to frame 2, and it opens in steps. On later
/// showings it is open at once.
struct Container {
    int target = 0;
    Flag opened;
    Step offers; ///< The script of its last frame.
    Steps steps;
};
Step container(const Container& container);

/// A lock in a close-up of its own, shut on frame 1 where it holds a target. A use rule sends it to frame 2, and it
/// turns in steps to its last under the panel blocker. A moment later the blocker goes, and the room steps back to
/// the view that shows what it opened.
struct TurningKey {
    int target = 0;
    std::string then;
    int last = 4;
};
Step turningKey(const TurningKey& key);

/// Shut on frame 1, and open on `frame` whenever it is shown while the condition holds.
Step openOnce(Condition opened, int frame = 2);

/// A hot spot on frame `from` that sets the flag and sends its prop on to frame `to`. A prop moved for good goes on
/// again at once, to `restsOn`, whenever frame `from` is shown while the flag is set.
struct MoveOn {
    std::string hotSpot;
    Flag sets;
    int from = 1;
    int to = 2;
    bool forGood = true;
    std::optional<int> restsOn; ///< `to` if none.
    display::Event event = display::Event::Click;
    Step also; ///< Runs as the hot spot is used, before the prop moves.
};
Step movesOn(const MoveOn& move);
/// The same for a press, once: on frame `from`, a press of the hot spot sets the flag, if any, and sends the prop
/// to frame `to`.
Step pressMovesOn(int from, std::string hotSpot, int to, Flag sets = {});

/// A frame of a panel's contents that the object's look in the bar shows as well. The script runs on it too.
Step lookFrame(int object, int frame, Step script = {});

/// A panel's contents: a hot spot shows frame 2, which turns the object's look to frame 2 as well.
Step lookSwitch(int object, std::string hotSpot = "zs1", display::Event event = display::Event::Click);

} // namespace tallowby::engine
