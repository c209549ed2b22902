/*
 * Turns calls on a handle into work on the node behind it. Methods look the node up afresh, and
 * when it is gone they mostly do nothing or return a default. Looks are read and written on the
 * node itself, frames go through its `show`, `play` and `stop`, and dragging and time go through
 * the pointer and clock of its stage. Content that lacks a required name, label or frame raises
 * ContentError, but only for a clip that is still there.
 */
#include "display/clip.hpp"

#include "display/node.hpp"
#include "display/stage.hpp"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace tallowby::display {

namespace {

Clip handleOf(Node* node) {
    return node ? Clip(node->shared_from_this()) : Clip();
}

} // namespace

// The handle shares only a flag with the timer. Once the timer has let go of the flag, there is
// nothing left to clear.
void Timer::cancel() const {
    if (const auto live = live_.lock())
        *live = false;
}

// The stage keeps a departed node until the event in hand is over, so this pointer outlives any one call.
Node* Clip::node() const {
    // A node can still be in memory after it has left the tree, so a successful lock is not enough
    // and `departed` is tested too.
    Node* node = node_.lock().get();
    return node && !node->departed ? node : nullptr;
}

// `own` returns a reference into this state, so it cannot quietly ignore a missing node as other
// commands do. The node is locked directly, so one that has departed but is still in memory can
// take the state.
void Clip::keepAlive(std::shared_ptr<void> state) const {
    const auto node = node_.lock();
    if (!node)
        throw std::logic_error("a clip that is gone can own nothing");
    node->owned.push_back(std::move(state));
}

std::string Clip::name() const {
    return *this ? node()->name : "";
}

std::string Clip::className() const {
    return *this ? node()->symbol.className : "";
}

std::string Clip::path() const {
    return *this ? node()->path() : "";
}

Clip Clip::parent() const {
    return handleOf(*this ? node()->parent : nullptr);
}

// Layers without a node are skipped, so an index in this list need not be the layer's index.
std::vector<Clip> Clip::children() const {
    std::vector<Clip> clips;
    if (const Node* n = node())
        for (const Node::Layer& layer : n->layers)
            if (layer.node)
                clips.emplace_back(layer.node);
    return clips;
}

// Takes one name at a time: "a.b" looks up "a", drops two characters, then looks up "b" within it.
// A missing name ends the walk with an empty handle, and an empty path gives the clip itself.
Clip Clip::find(std::string_view path) const {
    Node* found = node();
    while (found && !path.empty()) {
        const std::size_t length = std::min(path.find('.'), path.size());
        found = found->child(path.substr(0, length));
        path.remove_prefix(std::min(length + 1, path.size()));
    }
    return handleOf(found);
}

Clip Clip::operator[](std::string_view path) const {
    Clip found = find(path);
    // On an empty handle the result is just another empty handle, so chained lookups on a removed
    // clip do not throw.
    if (!found && *this) {
        const std::string where = label().empty() ? "frame " + std::to_string(frame()) : label();
        const std::string own = this->path();
        throw ContentError("missing instance " + own + (own.empty() ? "" : ".") + std::string(path) + " (on " +
                           where + ")");
    }
    return found;
}

Clip Clip::add(std::shared_ptr<const Library> library, Binder binder, std::string name) const {
    Node* n = node();
    if (!n)
        return {};
    const Symbol& root = library->root();
    // `root` refers into the library, which stays alive because the origin takes over the shared
    // pointer and the node holds the origin.
    const auto origin = std::make_shared<const Origin>(Origin{std::move(library), std::move(binder)});
    const auto added = std::make_shared<Node>(n->stage, n, origin, root);
    added->name = std::move(name);
    added->build();
    // The node joins its parent's layers before it is awakened, so that whatever runs then finds
    // it in the tree.
    n->layers.push_back({.node = added, .onTop = true});
    added->awaken();
    return Clip(added);
}

void Clip::remove() const {
    // The top of the tree has no parent and cannot be removed this way.
    if (const Node* n = node(); n && n->parent)
        n->parent->detach(*n);
}

void Clip::raiseToTop() const {
    const Node* n = node();
    if (!n || !n->parent)
        return;
    auto& layers = n->parent->layers;
    const auto own = std::ranges::find_if(layers, [n](const Node::Layer& layer) { return layer.node.get() == n; });
    // A live node is always in its parent's layers, so the search result is used unchecked. The
    // flag is set before the rotation, since afterwards `own` points at another layer: raising b
    // in a, b, c, d gives a, c, d, b.
    own->onTop = true;
    std::rotate(own, std::next(own), layers.end());
}

int Clip::frame() const {
    return *this ? node()->frame : 0;
}

int Clip::frameCount() const {
    return *this ? node()->symbol.frameCount : 0;
}

std::string Clip::label() const {
    if (const Node* n = node())
        for (const auto& [text, frame] : n->symbol.labels)
            if (frame == n->frame)
                return text;
    return {};
}

int Clip::frameOf(std::string_view label) const {
    if (const Node* n = node())
        if (const auto found = n->symbol.labels.find(label); found != n->symbol.labels.end())
            return found->second;
    return 0;
}

void Clip::goTo(int frame) const {
    if (Node* n = node()) {
        // Stopping comes first because `show` may run the frame's script. If that script tells the
        // clip to play, a stop made afterwards would undo it.
        n->stop();
        n->show(frame, Node::Showing::Keep);
    }
}

namespace {

// `frameOf` gives 0 both for an unknown label and for an empty handle. Only the first is an error;
// the second passes on 0 to a command that then does nothing.
int requiredFrame(const Clip& clip, std::string_view label) {
    const int frame = clip.frameOf(label);
    if (clip && frame == 0)
        throw ContentError(clip.path() + " has no frame labelled " + std::string(label));
    return frame;
}

} // namespace

void Clip::goTo(std::string_view label) const {
    goTo(requiredFrame(*this, label));
}

void Clip::showAfresh(std::string_view label) const {
    if (Node* n = node()) {
        n->stop();
        n->show(requiredFrame(*this, label), Node::Showing::Afresh);
    }
}

void Clip::playFrom(int frame) const {
    if (Node* n = node()) {
        // Playing is set before the frame is shown, so that a script on that very frame can still
        // stop the clip.
        n->play();
        n->show(frame, Node::Showing::Keep);
    }
}

void Clip::stop() const {
    if (const Node* n = node())
        n->stop();
}

void Clip::onFrame(int frame, Handler script) const {
    if (Node* n = node()) {
        if (frame < 1 || frame > n->symbol.frameCount)
            throw ContentError(path() + " has no frame " + std::to_string(frame) + " for its script");
        n->scripts.emplace(frame, std::move(script));
    }
}

// This is the clip's own flag alone: it can be true under a hidden parent, which `inSight` takes
// into account.
bool Clip::visible() const {
    return *this && node()->visible;
}

void Clip::setVisible(bool visible) const {
    if (Node* n = node())
        n->visible = visible;
}

Pose Clip::pose() const {
    return *this ? node()->pose : Pose{};
}

void Clip::moveTo(Point position) const {
    if (Node* n = node()) {
        n->pose.x = position.x;
        n->pose.y = position.y;
    }
}

void Clip::setScale(double x, double y) const {
    if (Node* n = node()) {
        n->pose.scaleX = x;
        n->pose.scaleY = y;
    }
}

void Clip::setRotation(double degrees) const {
    if (Node* n = node())
        n->pose.rotation = degrees;
}

void Clip::setAlpha(double alpha) const {
    if (Node* n = node())
        n->pose.alpha = alpha;
}

std::optional<Glow> Clip::glow() const {
    return *this ? node()->glow : std::nullopt;
}

void Clip::setGlow(std::optional<Glow> glow) const {
    if (Node* n = node())
        n->glow = glow;
}

std::string Clip::text() const {
    return *this ? node()->text : "";
}

void Clip::setText(std::string text) const {
    if (Node* n = node()) {
        if (!n->symbol.field)
            throw ContentError(path() + " is not a text field");
        n->text = std::move(text);
    }
}

Rect Clip::bounds() const {
    return *this ? node()->bounds(node()->toStage()) : Rect{};
}

Rect Clip::drawnBounds() const {
    return *this ? node()->drawnBounds(node()->toStage()) : Rect{};
}

bool Clip::inSight() const {
    // The box starts as the part of the shape on the stage, and each mask on the way up cuts it
    // further. A shape from x = 0 to 100 under a mask from 150 to 200 ends up empty, and so out of
    // sight.
    Rect box = bounds().intersected(stageBounds);
    for (const Node* n = node(); n; n = n->parent) {
        if (!n->visible)
            return false;
        if (n->symbol.mask)
            box = box.intersected(n->toStage()(*n->symbol.mask));
    }
    return !box.empty();
}

Point Clip::pointer() const {
    const Node* n = node();
    // `toStage` leads from the clip to the stage, so its inverse brings the pointer back. A clip
    // scaled to zero has no inverse, and a default matrix stands in.
    return n ? n->toStage().inverse().value_or(Matrix{})(n->stage.pointer().position()) : Point{};
}

void Clip::on(Event event, Handler handler) const {
    if (Node* n = node())
        n->listeners.add(event, std::move(handler));
}

void Clip::off(Event event) const {
    if (Node* n = node())
        n->listeners.remove(event);
}

void Clip::onScreen(Event event, Handler handler) const {
    if (Node* n = node()) {
        // The handler is kept on the node, but the pointer must also be told of the node.
        n->screenListeners.add(event, std::move(handler));
        n->stage.pointer().addScreenListener(*n);
    }
}

void Clip::offScreen(Event event) const {
    if (Node* n = node())
        n->screenListeners.remove(event);
}

void Clip::setHandCursor(bool hand) const {
    if (Node* n = node())
        n->handCursor = hand;
}

void Clip::onPress(Handler handler) const {
    setHandCursor(true);
    on(Event::Down, std::move(handler));
}

void Clip::onClick(Handler handler) const {
    setHandCursor(true);
    on(Event::Click, std::move(handler));
}

// Only `listeners` is cleared. Handlers given to `onScreen` are kept apart and remain, as do
// timers and tweens.
void Clip::disarm() const {
    if (Node* n = node()) {
        n->listeners.clear();
        n->handCursor = false;
    }
}

void Clip::startDrag() const {
    if (Node* n = node())
        n->stage.pointer().startDrag(*n);
}

void Clip::stopDrag() const {
    if (const Node* n = node())
        n->stage.pointer().stopDrag(*n);
}

Timer Clip::after(Time delay, Handler handler) const {
    // The missing period is what makes this a single call.
    return *this ? node()->stage.clock().schedule(*this, delay, std::nullopt, std::move(handler)) : Timer();
}

Timer Clip::every(Time period, Handler handler) const {
    // This is checked before the handle, so a bad period throws even on an empty one.
    if (period <= Time::zero()) // It would come due again at once, for ever.
        throw std::invalid_argument("a repeating timer needs a period");
    // The period is also the first delay, so the first call comes one period from now and not at
    // once.
    return *this ? node()->stage.clock().schedule(*this, period, period, std::move(handler)) : Timer();
}

void Clip::tween(const Tween& target, Time duration, Handler done) const {
    // No pause means one way only. `yoyo` passes one even when it is zero, which still makes the
    // tween go to and fro, and has no `done` because it never finishes.
    if (Node* n = node())
        n->stage.clock().tween(*n, target, duration, std::nullopt, std::move(done));
}

void Clip::yoyo(const Tween& target, Time duration, Time pause) const {
    if (duration <= Time::zero() || pause < Time::zero())
        throw std::invalid_argument("a tween to and fro needs a duration");
    if (Node* n = node())
        n->stage.clock().tween(*n, target, duration, pause, {});
}

std::string numbered(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}

std::optional<int> numberIn(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix))
        return std::nullopt;
    int number = 0;
    const char* end = name.data() + name.size();
    const auto [rest, error] = std::from_chars(name.data() + prefix.size(), end, number);
    // With the prefix "hit", "hit12" gives 12. "hit" has no digits, "hit3a" has something left
    // over and "hit99999999999" does not fit an int, so these give nothing.
    return error == std::errc() && rest == end ? std::optional(number) : std::nullopt;
}

} // namespace tallowby::display
