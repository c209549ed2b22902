// How a room is won, written as goals. Each goal is skipped when it is already met and finds its own way otherwise,
// so the same list wins a fresh room and one that a random finger has been at.
#pragma once

#include "engine/definition.hpp"
#include "tools/drive/driver.hpp"

namespace tallowby::test {

using engine::Flag;
using namespace std::chrono_literals;

class Player;
using Act = std::function<void(Player&)>;

/// Whether a goal is met: a flag, or any test of what the player can see.
struct Done {
    Done(Flag flag);
    template <std::predicate<Player&> Test>
    Done(Test test) : holds(std::move(test)) {}

    std::function<bool(Player&)> holds;
};

Done lookIs(int object, int frame);
/// The look has come at least as far as the frame.
Done lookReached(int object, int frame);
Done taken(int object);
/// The object has been taken, and has left the bar since.
Done usedUp(int object);
Done completed();

/// A view by its label, or the panel of an inspection object by that object's number.
struct Place {
    Place(const char* view) : view(view) {}
    Place(std::string view) : view(std::move(view)) {}
    Place(int object) : object(object) {}

    std::string view;
    int object = 0;
};

/// Until it is done, the player goes to the place and acts.
struct Goal {
    Done done;
    Place place;
    Act act;
    bool repeats = false; ///< Each attempt is one step of many; otherwise one attempt must do.
};

/// Paths are tails of instance paths. Where none is given it is the room's name for that pickup or target.
Goal take(int object, Place place, std::string path = {});
Goal useOn(int object, Place place, int target, Done done);
Goal useOn(int object, Place place, std::string path, Done done);
/// One tap at a time, as often as it takes.
Goal tapOn(Place place, std::string path, Done done);
/// The goal, one attempt at a time, as often as it takes: a stack item spent piece by piece, say.
Goal repeatedly(Goal goal);
Goal visit(Place place, Done done);
/// Opens and closes the object's panel until that has freed it.
Goal putAway(int object);
/// Turns the dials prefix1, prefix2 ... to the frames. The first goes round once more, because dials that were set
/// before the gate held are tested again only at a tap.
Act turnDials(std::string prefix, std::vector<int> frames);
/// The same for the dials s1, s2 ... of the puzzle.
Goal setDials(Place place, std::string puzzle, std::vector<int> frames, Done done);
Goal sortTiles(Place place, std::string puzzle, std::vector<int> frames, Done done);
/// 1, 2 ... count
std::vector<int> inOrder(int count);

/// The way to a view that no hit area leads to.
struct Route {
    std::string view;
    std::string from;
    std::string link;
};

struct Walkthrough {
    engine::RoomDefinition room;
    std::vector<Route> routes;
    std::vector<Goal> goals;
    std::vector<std::string> densePuzzles; ///< Instances whose pieces may be as small as 44 by 44.
    std::vector<int> lentObjects;          ///< Objects that may be hidden while they keep their slot.
};

/// By room number.
std::map<int, Walkthrough (*)()>& walkthroughs();

/// One of these in a room's file enters it in the shared tests and the tour.
struct Registration {
    Registration(int room, Walkthrough (*walkthrough)()) { walkthroughs()[room] = walkthrough; }
};

} // namespace tallowby::test
