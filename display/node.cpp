/*
 * Builds a tree of nodes from symbols and keeps it in step with the frame that each node shows.
 * layOut() decides which instances stay, leave or enter, and runScripts() then awakens the new
 * ones before it runs the scripts of the frame. Building runs no script: a node sleeps until
 * awaken() binds its behaviour. Handlers may move or detach nodes meanwhile, so departed, awake
 * and showings are tested again after calls that can run them.
 */
#include "display/node.hpp"

#include "display/stage.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tallowby::display {

namespace {

Pose poseOnFrame(const std::vector<Keyframe>& keys, int frame) {
    const auto next = std::ranges::find_if(keys, [frame](const Keyframe& key) { return key.frame >= frame; });
    // Before the first key its pose holds, and after the last key the last pose does. The keys
    // must not be empty.
    if (next == keys.begin() || next == keys.end())
        return next == keys.end() ? keys.back().pose : next->pose;
    const Keyframe& previous = *std::prev(next);
    double t = static_cast<double>(frame - previous.frame) / (next->frame - previous.frame);
    // With keys on frames 1 and 5, frame 2 gives t = 0.25, which easing turns into 0.0625 * 2.5 =
    // 0.15625.
    if (next->eased)
        t = t * t * (3 - 2 * t);
    Pose pose = previous.pose;
    for (auto property : {&Pose::x, &Pose::y, &Pose::scaleX, &Pose::scaleY, &Pose::rotation, &Pose::alpha})
        pose.*property = std::lerp(previous.pose.*property, next->pose.*property, t);
    return pose;
}

} // namespace

void Listeners::add(Event event, Handler handler) {
    remove(event);
    entries_.emplace_back(event, std::move(handler));
}

void Listeners::remove(Event event) {
    std::erase_if(entries_, [event](const auto& entry) { return entry.first == event; });
}

bool Listeners::has(Event event) const {
    return std::ranges::any_of(entries_, [event](const auto& entry) { return entry.first == event; });
}

// Returns copies, so a handler may change the listeners while the caller goes through the result.
std::vector<Handler> Listeners::of(Event event) const {
    std::vector<Handler> handlers;
    for (const auto& [kind, handler] : entries_)
        if (kind == event)
            handlers.push_back(handler);
    return handlers;
}

Node::Node(Stage& stage, Node* parent, std::shared_ptr<const Origin> origin, const Symbol& symbol)
    : stage(stage), parent(parent), origin(std::move(origin)), symbol(symbol),
      text(symbol.field ? symbol.field->text : "") {}

void Node::build() {
    // The entered instances need no attention here, because the first runScripts() awakens
    // whatever stands in the layers.
    layOut(Showing::Keep);
}

std::shared_ptr<Node> Node::makeChild(const InstancePlacement& instance) {
    auto node = std::make_shared<Node>(stage, this, origin, origin->library->symbols[instance.symbol]);
    node->name = instance.name;
    node->pose = instance.pose;
    node->visible = !instance.hidden;
    node->inert = instance.inert;
    node->build();
    return node;
}

/// Brings the layers in line with the current frame, and returns the instances that have entered.
std::vector<std::shared_ptr<Node>> Node::layOut(Showing showing) {
    std::vector<Layer> before = std::exchange(layers, {});
    const auto leaves = [&](const Layer& layer) {
        const Placement* placement = layer.placement;
        // A layer without a placement does not come from the symbol, so no frame removes it. Going
        // from frame 2 to 3 keeps an instance placed on frames 1 to 3, but showing frame 3 afresh
        // replaces it. One with the default frames stays either way.
        return placement && (!placement->frames.contains(frame) ||
                             (showing == Showing::Afresh && placement->frames != FrameSet{}));
    };
    for (const Layer& layer : before)
        if (layer.node && leaves(layer))
            layer.node->leaveStage();
    std::erase_if(before, leaves);

    std::vector<std::shared_ptr<Node>> entered;
    for (const Placement& placement : symbol.layers) {
        if (!placement.frames.contains(frame))
            continue;
        // Matched by the address of the placement. A layer emptied by detach() is found as well,
        // and so is not filled again.
        const auto kept = std::ranges::find(before, &placement, &Layer::placement);
        Layer layer = kept != before.end() ? *kept : Layer{.placement = &placement};
        if (placement.instance && kept == before.end())
            entered.push_back(layer.node = makeChild(*placement.instance));
        if (layer.node && !placement.instance->motion.empty())
            layer.node->pose = poseOnFrame(placement.instance->motion, frame);
        if (!layer.onTop)
            layers.push_back(std::move(layer));
    }
    std::ranges::copy_if(before, std::back_inserter(layers), &Layer::onTop);
    return entered;
}

void Node::bind() {
    // The flag is set before the binder runs, because a behaviour may call show(), which binds
    // again.
    if (std::exchange(bound, true) || !origin->binder)
        return;
    if (!symbol.className.empty() || &symbol == &origin->library->root())
        origin->binder(Clip(shared_from_this()));
}

void Node::awaken() {
    if (departed || awake)
        return;
    bind();
    // Its behaviour may already have sent it to another frame, which has awakened it.
    if (!departed && !awake)
        runScripts({});
}

void Node::runScripts(const std::vector<std::shared_ptr<Node>>& entered) {
    const unsigned thisShowing = ++showings;
    // The copies share ownership, so a node that a handler detaches during the loop lives until
    // the loop is over.
    std::vector<std::shared_ptr<Node>> sleepers = entered;
    if (!std::exchange(awake, true))
        for (const Layer& layer : layers)
            if (layer.node)
                sleepers.push_back(layer.node);
    for (const auto& sleeper : sleepers)
        sleeper->awaken();

    // Handlers are copied out before any of them runs, so a script may change the scripts. If the
    // first of two sends the clip elsewhere, showings goes from, say, 4 to 5, no longer equals
    // thisShowing, and the second is skipped.
    std::vector<Handler> due;
    for (auto [script, end] = scripts.equal_range(frame); script != end; ++script)
        due.push_back(script->second);
    // Once the clip has been sent elsewhere, this frame's instances are gone and its remaining scripts with them.
    for (const Handler& script : due)
        if (!departed && showings == thisShowing)
            script();
}

void Node::show(int target, Showing showing) {
    if (target < 1 || target > symbol.frameCount)
        throw ContentError(path() + " has no frame " + std::to_string(target));
    // Binding comes before the test below, because the behaviour may itself send this node to the
    // target frame or take it off the stage.
    bind();
    if (departed || (target == frame && showing == Showing::Keep))
        return;
    frame = target;
    runScripts(layOut(showing));
}

void Node::play() {
    stop();
    playing = Clip(shared_from_this()).everyFrame([this] { advance(); });
}

void Node::advance() {
    const bool atEnd = frame == symbol.frameCount;
    const int next = !atEnd ? frame + 1 : symbol.loops ? 1 : frame;
    // Stopping comes before show(), so that a script on the new frame can call play() and have it
    // last. In a clip of five frames that does not loop, frame 4 leads to 5 and playing ends; in
    // one that loops, 5 leads back to 1.
    if ((next == symbol.frameCount && !symbol.loops) || std::ranges::count(symbol.stops, next) > 0)
        stop();
    show(next, Showing::Keep);
}

void Node::detach(const Node& child) {
    // The child must stand in one of these layers, since the result is used as found.
    const auto layer = std::ranges::find_if(layers, [&](const Layer& l) { return l.node.get() == &child; });
    layer->node->leaveStage();
    // The empty layer stays, so that the next frame does not bring a placed instance back.
    layer->node.reset();
    if (!layer->placement)
        layers.erase(layer);
}

void Node::leaveStage() {
    stage.retire(shared_from_this());
    depart();
}

void Node::depart() {
    departed = true;
    for (const Layer& layer : layers)
        if (layer.node)
            layer.node->depart();
}

Node* Node::child(std::string_view childName) const {
    for (const Layer& layer : layers) {
        if (!layer.node)
            continue;
        if (layer.node->name == childName)
            return layer.node.get();
        // An unnamed instance only carries what is in it.
        if (Node* inner = layer.node->name.empty() ? layer.node->child(childName) : nullptr)
            return inner;
    }
    return nullptr;
}

std::string Node::path() const {
    const std::string above = parent ? parent->path() : "";
    // An unnamed node adds neither a name nor a dot: a, then an unnamed node, then b give a.b.
    return above.empty() || name.empty() ? above + name : above + "." + name;
}

Matrix Node::toStage() const {
    return parent ? parent->toStage() * pose.matrix() : pose.matrix();
}

Rect Node::solidBox(const PicturePlacement& picture) const {
    return origin->library->pictures[picture.picture].solid;
}

Rect Node::bounds(const Matrix& transform) const {
    Rect box;
    for (const Rect& hitBox : symbol.hitBoxes)
        box = box.united(transform(hitBox));
    // Hit boxes replace the layers as the shape. The member pointer makes the children answer the
    // same question, so their hit boxes count here but not in drawnBounds().
    return symbol.hitBoxes.empty() ? layersBox(transform, &Node::bounds) : box;
}

Rect Node::drawnBounds(const Matrix& transform) const {
    return layersBox(transform, &Node::drawnBounds);
}

Rect Node::layersBox(const Matrix& transform, Rect (Node::*childBox)(const Matrix&) const) const {
    Rect box;
    for (const Layer& layer : layers) {
        if (layer.node && layer.node->visible)
            box = box.united((layer.node.get()->*childBox)(transform * layer.node->pose.matrix()));
        else if (const PicturePlacement* picture = layer.picture())
            box = box.united((transform * picture->matrix)(solidBox(*picture)));
    }
    return box;
}

} // namespace tallowby::display
