/*
 * Runs one visit to a room, from building it around its clip to the completion sequence. `enter`
 * installs a binder that makes the first clip it receives the room and gives later ones their prop
 * behaviour. Changes of view go through `goTo`, which resets what belonged to the old view and
 * shows the new one; the frame handlers set in `create` then call `runScript` to wire its
 * controls. Delayed work is timed on the room's clip, so it outlasts single views.
 */
#include "engine/room.hpp"

#include <algorithm>

namespace tallowby::engine {

using display::ContentError;
using display::numbered;

namespace {

constexpr Time beforeEscapepage = 500ms;

} // namespace

std::weak_ptr<Room> Room::enter(const Clip& holder, std::shared_ptr<const display::Library> content,
                                std::shared_ptr<const RoomDefinition> definition, shell::RoomHost& host) {
    // The clips share the binder, and the binder holds the room: that is what ties the room's life to theirs.
    const auto room = std::make_shared<std::optional<Room>>();
    // Read before the definition is moved into the binder below.
    std::string name = numbered("level", definition->number);
    // `create` is called after `emplace` and not from the constructor: props bound while it shows
    // the first view must find the room already in place, or they would be taken for the room. The
    // host is held by reference and must outlive the room.
    const auto binder = [room, definition = std::move(definition), &host](const Clip& clip) {
        if (*room)
            (*room)->bind(clip);
        else
            room->emplace(clip, definition, host).create();
    };
    holder.add(std::move(content), binder, std::move(name));
    // The pointer shares ownership of the whole optional but points at the room inside. It is
    // returned as a weak one, so the caller does not keep the room alive.
    return *room ? std::shared_ptr<Room>(room, &**room) : nullptr;
}

// The bar and the blockers are built from the clip and the definition, so those members must stay
// declared before them.
Room::Room(Clip clip, std::shared_ptr<const RoomDefinition> definition, shell::RoomHost& host)
    : clip_(std::move(clip)), definition_(std::move(definition)), host_(host), bar_(clip_, definition_->variant),
      blockers_(clip_, names()) {}

void Room::create() {
    for (const View& view : definition_->views) {
        if (clip_.frameOf(view.label) == 0)
            throw ContentError(clip_.path() + " has no view " + view.label);
        // Keeps a reference to the view, which is valid because the room holds the definition for
        // as long as it lives.
        clip_.onFrame(clip_.frameOf(view.label), [this, &view] { runScript(view); });
    }
    for (int object = 1; object <= definition_->objects; ++object)
        bar_.object(object).onPress([this, object] { select(object); });
    definition_->onCreate(scene());
    setControlsFor(definition_->views.front());
    clip_.goTo(definition_->views.front().label);
}

void Room::bind(const Clip& prop) {
    const auto behaviour = definition_->behaviours.find(prop.className());
    // A prop class with nothing to do still needs an entry, since a missing one throws.
    if (behaviour == definition_->behaviours.end())
        throw ContentError(prop.path() + " is of the class " + prop.className() + ", which has no behaviour");
    behaviour->second({*this, prop});
}

shell::RoomStatus Room::status() const {
    return {.view = view(),
            .bar = bar_.held(),
            .selected = selected_,
            .panel = panel_ ? panel_->number : 0,
            .flags = {flags_.begin(), flags_.end()},
            .solving = {solving_.begin(), solving_.end()}};
}

void Room::finishSolve(const Scene& puzzle, Time delay, Step solved) {
    // A multiset lets the same puzzle be pending twice. Its iterators survive other insertions and
    // removals, so each delayed step erases its own entry.
    const auto pending = solving_.insert(puzzle.self.path());
    clip_.after(delay, [this, puzzle, pending, solved = std::move(solved), showing = showings_] {
        solving_.erase(pending);
        // Compares showings, not labels: a solve made in showing 4 counts as left behind in
        // showing 5, even if the player has come back to the same view.
        if (showings_ == showing) {
            solved(puzzle);
            return;
        }
        // The player has gone elsewhere meanwhile, and stays there; but what is on show was shown before the solve
        // counted, so it is brought up to date.
        staysOnView_ = true;
        solved(puzzle);
        // Must be cleared before the next line, or `goTo` would return without refreshing the
        // view.
        staysOnView_ = false;
        goTo(view());
    });
}

void Room::set(const Flag& flag, bool value) {
    if (!value)
        flags_.erase(flag.name);
    else if (!flag.name.empty())
        flags_.insert(flag.name);
}

const View& Room::viewCalled(const std::string& label) const {
    const auto view = std::ranges::find(definition_->views, label, &View::label);
    if (view == definition_->views.end())
        throw ContentError("room " + std::to_string(definition_->number) + " has no view " + label);
    return *view;
}

void Room::goTo(const std::string& label) {
    if (staysOnView_)
        return;
    ++showings_;
    const View& view = viewCalled(label);
    // Holds and links of the old view go before the new one is shown, because its scripts may add
    // their own. Holds of departed props can be dropped only afterwards, when those props have
    // gone.
    blockers_.dropHoldsOfRoom();
    links_.clear();
    // Before the props' scripts, which may hide the back button again.
    setControlsFor(view);
    clip_.showAfresh(view.label);
    blockers_.dropDeparted();
}

/// Sets the back stack, the back button and the wall arrows for a view.
void Room::setControlsFor(const View& view) {
    // Runs at every showing of a view that has a back label, so the stack grows by one each time
    // and `goBack` takes one off.
    if (!view.back.empty())
        backStack_.push_back(view.back);
    // A view with hit areas shows no back button, unless its scripts change that.
    clip_.find(names().back).setVisible(view.hits.empty());
    clip_.find("nextbtn").setVisible(!view.next.empty());
    clip_.find("prevbtn").setVisible(!view.previous.empty());
}

void Room::noteLink(const Clip& control, std::string label) {
    links_.emplace_back(control, std::move(label));
}

std::vector<std::string> Room::viewsOneTapAway() const {
    const auto here = std::ranges::find(definition_->views, view(), &View::label);
    if (here == definition_->views.end())
        return {};
    std::vector<std::string> views;
    const auto add = [&](const std::string& label, const Clip& control) {
        // Skips empty labels, the view itself, controls out of sight and repeats. If a hit area
        // and a link both lead to one view, it keeps the earlier place, that of the hit area.
        if (!label.empty() && label != here->label && control.inSight() && std::ranges::count(views, label) == 0)
            views.push_back(label);
    };
    if (!backStack_.empty())
        add(backStack_.back(), clip_.find(names().back));
    for (std::size_t i = 0; i < here->hits.size(); ++i)
        add(here->hits[i], clip_.find(numbered(here->hitPrefix, static_cast<int>(i) + 1)));
    add(here->next, clip_.find("nextbtn"));
    add(here->previous, clip_.find("prevbtn"));
    for (const auto& [control, label] : links_)
        add(label, control);
    return views;
}

std::vector<display::DrawList> Room::lookAhead() const {
    std::vector<display::DrawList> views;
    for (const std::string& label : viewsOneTapAway())
        views.push_back(display::sketch(clip_, label));
    return views;
}

void Room::runScript(const View& view) {
    const auto leadTo = [this](const std::string& name, const std::string& label) {
        // The handler keeps a reference to the label, so `leadTo` may be given only strings that
        // live in the definition, never a temporary.
        if (!label.empty())
            clip_[name].onPress([this, &label] { goTo(label); });
    };
    // An empty label wires nothing but still uses up its number: with a second of three labels
    // empty, instances 1 and 3 are wired.
    for (std::size_t i = 0; i < view.hits.size(); ++i)
        leadTo(numbered(view.hitPrefix, static_cast<int>(i) + 1), view.hits[i]);
    leadTo("nextbtn", view.next);
    leadTo("prevbtn", view.previous);

    // Wired at each showing, because in some rooms every close-up has a back button of its own.
    const Clip back = clip_.find(names().back);
    back.setHandCursor(true);
    back.on(definition_->variant.backOn, [this] { goBack(); });

    // Compares addresses, which works because the view is always passed by reference from the
    // definition's own list.
    if (&view == &definition_->views.front()) {
        if (const auto delay = definition_->variant.startDelay)
            clip_.after(*delay, [this] { start(); });
        else
            start();
        // Not left to the start operation: a quick tap could leave the main view before that runs.
        if (definition_->finished(scene()))
            blockers_.raiseForGood(Blocker::Sequence);
    }
    // Comes last, so that a script can override the controls wired above or leave the view.
    view.script(scene());
}

void Room::goBack() {
    definition_->onBack(scene());
    clip_.find(names().back).setAlpha(1);
    if (backStack_.empty())
        return;
    // Moved out and popped before `goTo`, which may push a new label onto the same stack.
    const std::string label = std::move(backStack_.back());
    backStack_.pop_back();
    goTo(label);
}

void Room::start() {
    // This method runs for every showing of the main view, but the clock is started just once.
    if (!clockStarted_)
        host_.startClock();
    clockStarted_ = true;
    host_.coverOptions(panelIsOpen() && definition_->variant.panels.coversOptions);
    // With a start delay the player may have left the main view by now. The clock and the options
    // are still dealt with, but the room's own start steps are skipped.
    if (view() != definition_->views.front().label)
        return;
    if (definition_->variant.startLiftsBlockers)
        blockers_.dropAllHolds();
    definition_->onStart(scene());
}

void Room::complete() {
    if (completed_)
        return;
    // Set before anything else, so a second call during the delays below returns at once.
    completed_ = true;
    const Completion& completion = definition_->variant.completion;
    host_.hideOptions();
    if (completion.hidesBack)
        clip_.find(names().back).hide();

    // The captured reference leads into the definition, not to a local, so it is still valid when
    // this runs after a delay.
    const auto score = [this, &completion] {
        if (completion.savesFirst)
            host_.incFunc();
        host_.scoreFunc();
        if (!completion.savesFirst)
            host_.incFunc();
        if (completion.interstitial)
            host_.interAdFun();
        if (completion.afterScore > 0ms)
            clip_.after(completion.afterScore, [this] { finishCompletion(); });
        else
            finishCompletion();
    };
    // A delay of zero runs the step within this call. With 1000 ms before the score and none
    // after, scoring and the clock's stop come at 1000 ms and `escapepage` at 1500 ms.
    if (completion.beforeScore > 0ms)
        clip_.after(completion.beforeScore, score);
    else
        score();
}

/// The completion operation.
void Room::finishCompletion() {
    if (definition_->variant.completion.stopsClock)
        host_.stopClock();
    clip_.after(beforeEscapepage, [this] { host_.escapepage(); });
}

} // namespace tallowby::engine
