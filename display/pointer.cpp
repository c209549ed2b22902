/*
 * Turns presses, moves and releases into events for the clips under the pointer. Down, move and up
 * all begin in arriveAt, which stores the point, carries a dragged clip along, picks the deepest
 * clip that takes input and updates the hover, so Out and Over come first. The event then climbs
 * from that clip to the root and afterwards goes to the screen listeners, with Click last. Chains
 * hold weak links, since handlers may remove clips on the way.
 */
#include "display/pointer.hpp"

#include "display/node.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tallowby::display {

namespace {

using Chain = std::vector<std::weak_ptr<Node>>;

// A node that has left can stay alive until the stage's next advance, so a successful lock is not
// enough.
std::shared_ptr<Node> present(const std::weak_ptr<Node>& handle) {
    auto node = handle.lock();
    return node && !node->departed ? node : nullptr;
}

/// `owner` is the nearest parent that takes input. Without one a picture is decoration, and taps pass through it.
Node* pick(Node& node, Point inParent, Node* owner) {
    const auto inverse = node.visible && !node.inert ? node.pose.matrix().inverse() : std::nullopt;
    if (!inverse)
        return nullptr;
    const Point at = (*inverse)(inParent);
    if (node.symbol.mask && !node.symbol.mask->contains(at))
        return nullptr;
    if (node.takesInput())
        owner = &node;

    const auto& boxes = node.symbol.hitBoxes;
    // Hit boxes replace the pictures as the node's shape. Passing no owner down keeps its
    // children's pictures from counting for it too, though a child that takes input itself can
    // still be found.
    Node* pictureOwner = boxes.empty() ? owner : nullptr;
    for (auto layer = node.layers.rbegin(); layer != node.layers.rend(); ++layer) {
        if (Node* found = layer->node ? pick(*layer->node, at, pictureOwner) : nullptr)
            return found;
        if (const PicturePlacement* picture = pictureOwner ? layer->picture() : nullptr)
            if (const auto toPixels = picture->matrix.inverse())
                if (node.solidBox(*picture).contains((*toPixels)(at)))
                    return pictureOwner;
    }
    return std::ranges::any_of(boxes, [at](const Rect& box) { return box.contains(at); }) ? owner : nullptr;
}

/// The instance and its parents, taken before any handler can change the tree.
Chain chainFrom(Node* node) {
    Chain chain;
    for (; node; node = node->parent)
        chain.push_back(node->weak_from_this());
    return chain;
}

bool includes(const Chain& chain, const std::weak_ptr<Node>& node) {
    return std::ranges::any_of(chain, [&](const auto& link) { return link.lock() == node.lock(); });
}

Clip headOf(const Chain& chain) {
    return chain.empty() ? Clip() : Clip(chain.front().lock());
}

// Runs from the front of the chain towards the root. The lock keeps a node alive through its own
// handlers, and a clip that leaves in its first handler hears none of the rest.
void deliver(const Chain& chain, Event event, Listeners Node::*listeners = &Node::listeners) {
    for (const auto& link : chain)
        if (const auto node = present(link))
            for (const Handler& handler : ((*node).*listeners).of(event))
                if (!node->departed)
                    handler();
}

void collectControls(Node& node, std::vector<Clip>& controls) {
    if (!node.visible || node.inert)
        return;
    if (node.listeners.has(Event::Down) || node.listeners.has(Event::Click))
        controls.emplace_back(node.shared_from_this());
    for (const Node::Layer& layer : node.layers)
        if (layer.node)
            collectControls(*layer.node, controls);
}

/// Points all over a box, those near the middle first.
std::vector<Point> probesOf(const Rect& box) {
    constexpr int steps = 7;
    std::vector<Point> probes;
    // Ring 0 is the centre alone, and ring 7 completes a grid of 15 by 15. In a box 150 wide the
    // columns lie 10 apart and end 70 from the centre, 5 short of the edge.
    for (int ring = 0; ring <= steps; ++ring)
        for (int row = -ring; row <= ring; ++row)
            for (int column = -ring; column <= ring; ++column)
                if (std::max(std::abs(row), std::abs(column)) == ring)
                    probes.push_back({std::round(box.centre().x + box.w * column / (2 * steps + 1)),
                                      std::round(box.centre().y + box.h * row / (2 * steps + 1))});
    return probes;
}

} // namespace

Clip Pointer::target(Point at) const {
    Node* node = stageBounds.contains(at) ? pick(root_, at, nullptr) : nullptr;
    return node ? Clip(node->shared_from_this()) : Clip();
}

std::optional<Point> Pointer::reach(const Clip& clip) const {
    if (!clip.inSight())
        return std::nullopt;
    std::optional<Point> throughChild;
    for (const Point& probe : probesOf(clip.bounds().intersected(stageBounds))) {
        Clip hit = target(probe);
        if (hit == clip)
            return probe;
        // Climbing from the hit shows whether a press here would rise to the clip. That is only a
        // fallback, as a later probe may hit the clip itself.
        while (hit && hit != clip)
            hit = hit.parent();
        if (hit && !throughChild)
            throughChild = probe;
    }
    return throughChild;
}

std::vector<Clip> Pointer::controls() const {
    std::vector<Clip> controls;
    collectControls(root_, controls);
    return controls;
}

Chain Pointer::arriveAt(Point at) {
    position_ = at;
    followDrag();
    const auto dragged = present(dragged_);
    Chain chain = chainFrom(dragged                    ? dragged.get()
                            : stageBounds.contains(at) ? pick(root_, at, nullptr)
                                                       : nullptr);
    hover(chain);
    return chain;
}

void Pointer::hover(Chain chain) {
    // The new chain is stored before any handler runs. Only differences are told: going from a
    // clip to its sibling sends Out to the first and Over to the second, while their shared
    // parents hear nothing.
    Chain left = std::exchange(hovered_, chain);
    std::erase_if(chain, [&](const auto& node) { return includes(left, node); });
    std::erase_if(left, [&](const auto& node) { return includes(hovered_, node); });
    deliver(left, Event::Out);
    deliver(chain, Event::Over);
}

void Pointer::down(Point at) {
    if (std::exchange(pressed_, true))
        return;
    const Chain chain = arriveAt(at);
    pressedOn_ = headOf(chain);
    deliver(chain, Event::Down);
    tellScreen(Event::Down);
}

void Pointer::move(Point at) {
    deliver(arriveAt(at), Event::Move);
    tellScreen(Event::Move);
}

void Pointer::up(Point at) {
    if (!std::exchange(pressed_, false))
        return;
    const Chain chain = arriveAt(at);
    // Settled before the Up handlers can change the tree. Pressing one button and releasing on
    // another, or on nothing, is no click.
    const bool clicked = pressedOn_ && pressedOn_ == headOf(chain);
    // Dropped after arriveAt, so that the clip reaches the release point and takes the Up, but
    // before delivery, so that a drag begun by an Up handler lasts.
    dragged_.reset();
    deliver(chain, Event::Up);
    tellScreen(Event::Up);
    if (clicked)
        deliver(chain, Event::Click);
}

void Pointer::leave() {
    hover({});
}

bool Pointer::overHandCursor() const {
    for (const Node* node = pick(root_, position_, nullptr); node; node = node->parent)
        if (node->handCursor)
            return true;
    return false;
}

void Pointer::addScreenListener(Node& owner) {
    // One entry per owner is enough, because deliver runs all its handlers for the event; a second
    // entry would run them twice.
    if (!includes(screenListeners_, owner.weak_from_this()))
        screenListeners_.push_back(owner.weak_from_this());
}

void Pointer::tellScreen(Event event) {
    std::erase_if(screenListeners_, [](const auto& owner) { return !present(owner); });
    // Walks a copy, since a handler may add a listener and so reallocate the vector.
    deliver(Chain(screenListeners_), event, &Node::screenListeners);
}

void Pointer::startDrag(Node& node) {
    dragged_ = node.weak_from_this();
    followDrag();
}

void Pointer::stopDrag(const Node& node) {
    if (dragged_.lock().get() == &node)
        dragged_.reset();
}

void Pointer::followDrag() const {
    const Clip dragged(dragged_.lock());
    dragged.moveTo(dragged.parent().pointer());
}

} // namespace tallowby::display
