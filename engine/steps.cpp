/*
 * Makes the steps and conditions from which a room's tables are written. The functions take no
 * room: they capture their arguments, and names, paths and flags are looked up when the result is
 * run with a Scene. Plain steps then pass the call on to the room, its bar, its blockers or its
 * host, while those that wire a control or start a delay leave behind a handler that runs later.
 * Larger steps, such as link and pickup, are put together from smaller ones.
 */
#include "engine/steps.hpp"

#include "engine/room.hpp"

namespace tallowby::engine {

using display::numbered;

namespace {

// With an empty path, prefix "thing" and number 3 give "thing3". That name carries no "?", so the
// clip must be there; a caller for whom it is optional has to pass a path.
Clip named(const Scene& scene, const std::string& path, const std::string& prefix, int number) {
    return scene[path.empty() ? numbered(prefix, number) : path];
}

Clip pickupOf(const Scene& scene, const std::string& path, int object) {
    return named(scene, path, scene.room.names().pickup, object);
}

// The stack item is looked up even when a path is given, so an object that is no stack item throws
// here, when the step runs, and not while the table is built.
Clip pieceOf(const Scene& scene, const std::string& path, int object, int number) {
    return named(scene, path, scene.room.stack(object).piecePrefix, number);
}

/// The handler holds its own copy of the step, so a step that was put together on the spot may be used too.
display::Handler handler(const Scene& scene, const Step& step) {
    // The copied scene still refers to the same Room, which must outlive the handler.
    return [scene, step] { step(scene); };
}

} // namespace

Condition lookShows(int object, int frame) {
    return [=](const Scene& scene) { return scene.room.bar().look(object).frame() == frame; };
}

Condition frameIs(std::string path, int frame) {
    return [path = std::move(path), frame](const Scene& scene) { return scene[path].frame() == frame; };
}

Condition onView(std::string label) {
    return [label = std::move(label)](const Scene& scene) { return scene.room.view() == label; };
}

Condition isSelected(int object) {
    return [=](const Scene& scene) { return scene.room.selected() == object; };
}

Condition panelIsOpen() {
    return [](const Scene& scene) { return scene.room.panelIsOpen(); };
}

Condition countIs(int object, int count) {
    return [=](const Scene& scene) { return scene.room.piecesInHand(object) == count; };
}

Step when(Condition condition, Step then, Step otherwise) {
    return [condition = std::move(condition), then = std::move(then),
            otherwise = std::move(otherwise)](const Scene& scene) { (condition(scene) ? then : otherwise)(scene); };
}

Step after(Time delay, Step step) {
    return [delay, step = std::move(step)](const Scene& scene) { scene.self.after(delay, handler(scene, step)); };
}

Step surelyAfter(Time delay, Step step) {
    return [delay, step = std::move(step)](const Scene& scene) {
        // The delay hangs on the room's clip, but the step still gets the original scene, so its
        // paths start from the prop.
        scene.room.clip().after(delay, handler(scene, step));
    };
}

Step within(std::string path, Step step) {
    return [path = std::move(path), step = std::move(step)](const Scene& scene) {
        // Paths in the step now start from the new clip, except those with "/", which still start
        // from the room.
        step({scene.room, scene[path]});
    };
}

// Calls the function while the table is built, so it need not outlive this call. From 1 to 3 it
// stores the steps for 1, 2 and 3 in that order; a last below first gives a step that does
// nothing.
Step forEach(int first, int last, const std::function<Step(int)>& step) {
    std::vector<Step> steps;
    for (int number = first; number <= last; ++number)
        steps.push_back(step(number));
    return [steps = std::move(steps)](const Scene& scene) {
        for (const Step& each : steps)
            each(scene);
    };
}

Step set(Flag flag) {
    return [flag = std::move(flag)](const Scene& scene) { scene.room.set(flag); };
}

Step clear(Flag flag) {
    return [flag = std::move(flag)](const Scene& scene) { scene.room.set(flag, false); };
}

Step goToView(std::string label) {
    return [label = std::move(label)](const Scene& scene) { scene.room.goTo(label); };
}

Step show(std::string path) {
    return [path = std::move(path)](const Scene& scene) { scene[path].show(); };
}

Step hide(std::string path) {
    return [path = std::move(path)](const Scene& scene) { scene[path].hide(); };
}

// Looks at the condition once per run and does not watch it: if it comes to hold later, the clip
// stays until the step runs again.
Step hideOnce(Condition condition, std::string path) {
    return when(std::move(condition), hide(std::move(path)));
}

Step showFrame(int frame) {
    return showFrame("", frame);
}

Step showFrame(std::string path, int frame) {
    return [path = std::move(path), frame](const Scene& scene) { scene[path].goTo(frame); };
}

Step nextFrame(std::string path) {
    return [path = std::move(path)](const Scene& scene) {
        const Clip clip = scene[path];
        // Stays on the last frame: of 4 frames, 3 leads to 4, and 4 to 4 again.
        clip.goTo(std::min(clip.frame() + 1, clip.frameCount()));
    };
}

Step playFrom(int frame) {
    return playFrom("", frame);
}

Step playFrom(std::string path, int frame) {
    return [path = std::move(path), frame](const Scene& scene) { scene[path].playFrom(frame); };
}

Step stop() {
    return [](const Scene& scene) { scene.self.stop(); };
}

Step onPress(std::string path, Step step) {
    return [path = std::move(path), step = std::move(step)](const Scene& scene) {
        scene[path].onPress(handler(scene, step));
    };
}

Step onClick(std::string path, Step step) {
    return [path = std::move(path), step = std::move(step)](const Scene& scene) {
        scene[path].onClick(handler(scene, step));
    };
}

Step link(std::string path, std::string view, display::Event event) {
    const auto wire = event == display::Event::Click ? onClick : onPress;
    // Built from copies of path and view, before both are moved into the lambda below.
    Step wired = wire(path, goToView(view));
    return {std::move(wired), [path = std::move(path), view = std::move(view)](const Scene& scene) {
                scene.room.noteLink(scene[path], view);
            }};
}

Step linkUntil(const std::string& path, std::string view, Flag solved, display::Event event) {
    return {link(path, std::move(view), event), hideOnce(std::move(solved), path)};
}

Step pictureOf(int object, std::string path) {
    return [object, path = std::move(path)](const Scene& scene) {
        // Also lists the clip with the room, so it goes the moment markTaken sets the flag, where
        // hideOnce would need another run.
        scene.room.hideOnceTaken(pickupOf(scene, path, object), scene.room.names().taken(object));
    };
}

Step pickup(int object, std::string path) {
    // Takes its own copy of the path before the lambda below moves it away.
    const Step picture = pictureOf(object, path);
    return {picture, [object, path = std::move(path)](const Scene& scene) {
                // The capture binds to the Room itself and not to the scene argument, which may be
                // gone by the time of the press.
                pickupOf(scene, path, object).onPress([&room = scene.room, object] { room.take(object); });
            }};
}

Step pictureOfPiece(int object, int number, std::string path) {
    return [object, number, path = std::move(path)](const Scene& scene) {
        // The flag belongs to the single piece, so taking piece 2 leaves the pictures of piece 1
        // alone.
        scene.room.hideOnceTaken(pieceOf(scene, path, object, number), scene.room.stack(object).pieceTaken(number));
    };
}

Step piece(int object, int number, std::string path) {
    const Step picture = pictureOfPiece(object, number, path);
    return {picture, [object, number, path = std::move(path)](const Scene& scene) {
                pieceOf(scene, path, object, number).onPress([&room = scene.room, object, number] {
                    room.takePiece(object, number);
                });
            }};
}

Step target(int number, std::string path) {
    return [number, path = std::move(path)](const Scene& scene) {
        // The number ends the default clip name and is also what useOn compares with the rules. A
        // path replaces only the first of these.
        named(scene, path, scene.room.names().target, number).onPress([&room = scene.room, number] {
            room.useOn(number);
        });
    };
}

// With 3 and the default names, it wires "hitstobj3" and hides it if "use3" is set when the step
// runs.
Step targetUntilUsed(int number) {
    return {target(number), when(use(number), [number](const Scene& scene) {
                named(scene, {}, scene.room.names().target, number).hide();
            })};
}

Step setLook(int object, int frame) {
    return [=](const Scene& scene) { scene.room.bar().look(object).goTo(frame); };
}

Step freeobject(int object) {
    return [=](const Scene& scene) { scene.room.freeobject(object); };
}

Step freefun(int operation) {
    return [=](const Scene& scene) { scene.room.freefun(operation); };
}

Step giveBack(int object) {
    // The counterpart of the setShown call by which carryOut hides a lent object.
    return [=](const Scene& scene) { scene.room.bar().setShown(object, true); };
}

Step block(Blocker blocker) {
    // Raised in the name of the clip that the step runs on, so wrapping it in within changes whose
    // blocker it is; unblock passes its clip in the same way.
    return [=](const Scene& scene) { scene.room.blockers().raise(blocker, scene.self); };
}

Step unblock(Blocker blocker) {
    return [=](const Scene& scene) { scene.room.blockers().lift(blocker, scene.self); };
}

Step blockForGood(Blocker blocker) {
    return [=](const Scene& scene) { scene.room.blockers().raiseForGood(blocker); };
}

Step interstitial() {
    return [](const Scene& scene) { scene.room.host().interAdFun(); };
}

Step hideOptions() {
    return [](const Scene& scene) { scene.room.host().hideOptions(); };
}

Step hideBack() {
    // Uses find, the lookup behind "?" paths, because a room may have no such button.
    return [](const Scene& scene) { scene.room.clip().find(scene.room.names().back).hide(); };
}

Step complete() {
    return [](const Scene& scene) { scene.room.complete(); };
}

} // namespace tallowby::engine
