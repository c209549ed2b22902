// The vocabulary of a room's tables. Paths are as in Scene: "a.b", optional "?a.b", or "/a.b" from the room.
// What it lacks, a room writes as a lambda that takes a Scene.
#pragma once

#include "engine/blockers.hpp"
#include "engine/script.hpp"

namespace tallowby::engine {

// Conditions.

Condition lookShows(int object, int frame);
Condition frameIs(std::string path, int frame);
Condition onView(std::string label);
Condition isSelected(int object);
Condition panelIsOpen();
/// How many pieces of the stack item are in hand. In a rule's effect, the piece being spent is already gone.
Condition countIs(int object, int count);

// Flow.

Step when(Condition condition, Step then, Step otherwise = {});
/// A delay that is dropped if the clip leaves the screen first. A rule's clip is the room, so rules say this.
Step after(Time delay, Step step);
/// A delay that runs as long as the room is there, for a prop's step that must outlast the prop. If the clip has
/// left, the steps on it do nothing.
Step surelyAfter(Time delay, Step step);
/// Runs the step on behalf of another clip.
Step within(std::string path, Step step);
/// The step for each number from `first` to `last`.
Step forEach(int first, int last, const std::function<Step(int)>& step);

// Flags and views.

Step set(Flag flag);
Step clear(Flag flag);
Step goToView(std::string label);

// Clips. Without a path, the clip itself.

Step show(std::string path);
Step hide(std::string path);
Step hideOnce(Condition condition, std::string path);
Step showFrame(int frame);
Step showFrame(std::string path, int frame);
Step nextFrame(std::string path = {});
Step playFrom(int frame);
Step playFrom(std::string path, int frame);
Step stop();

// Controls. Wiring a control again replaces what it did on that event.

Step onPress(std::string path, Step step);
Step onClick(std::string path, Step step);
/// A click on it leads to the view; with `Event::Down`, a press does at once.
Step link(std::string path, std::string view, display::Event event = display::Event::Click);
/// The way to a lock's own view, which closes once the lock is solved.
Step linkUntil(const std::string& path, std::string view, Flag solved,
               display::Event event = display::Event::Click);
/// Wires the object's pickup and hides it once taken. The path defaults to the room's name for that pickup.
Step pickup(int object, std::string path = {});
/// A mere picture of the object: hidden once the object is taken.
Step pictureOf(int object, std::string path = {});
/// The same two for one piece of a stack item.
Step piece(int object, int number, std::string path = {});
Step pictureOfPiece(int object, int number, std::string path = {});
Step target(int number, std::string path = {});
/// Hidden once the `use` flag of the same number is set.
Step targetUntilUsed(int number);

// The bar.

Step setLook(int object, int frame);
Step freeobject(int object);
Step freefun(int operation);
/// Shows a lent object again.
Step giveBack(int object);

// Blockers. One that a clip has raised also goes when that clip's view does.

Step block(Blocker blocker = Blocker::Panel);
Step unblock(Blocker blocker = Blocker::Panel);
Step blockForGood(Blocker blocker = Blocker::Sequence);

// The shell.

Step interstitial();
/// Belongs with the last input that the room needs, so that it cannot be completed under the options panel.
Step hideOptions();
Step hideBack();
/// Starts the room's completion sequence, once.
Step complete();

} // namespace tallowby::engine
