/*
 * Turns a tree of clips into a flat list in drawing order. flatten() walks the live nodes, while
 * sketch() walks the symbols of the content and creates no nodes. Both hand a DrawItem down by
 * value as the inherited state. Each level extends its matrix and may narrow its mask, and
 * pictures whose box misses the mask are left out.
 */
#include "display/draw_list.hpp"

#include "display/node.hpp"

#include <algorithm>

namespace tallowby::display {

namespace {

// The copies go in at first, so the glow of a whole node lies beneath all of it: pictures P and Q
// become halo P, halo Q, P, Q. Items that are halos already, from a glowing child, get no second
// one.
void addHalos(DrawList& list, std::size_t first, Glow glow) {
    DrawList halos;
    for (std::size_t i = first; i < list.size(); ++i) {
        if (list[i].picture && !list[i].halo) {
            halos.push_back(list[i]);
            halos.back().halo = glow;
        }
    }
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(first), halos.begin(), halos.end());
}

/// `state` holds the transform, alpha and mask that the node's parents give it.
void collect(const Node& node, DrawItem state, DrawList& list) {
    // Clamped before multiplying, so a pose alpha of 2 under a parent at 0.5 still gives 0.5.
    state.alpha *= std::clamp(node.pose.alpha, 0.0, 1.0);
    if (!node.visible || state.alpha <= 0)
        return;
    // The picture pointers of the items lead into this library, so each item shares its ownership.
    state.library = node.origin->library;
    state.matrix = state.matrix * node.pose.matrix();
    if (node.symbol.mask)
        state.mask = state.mask.intersected(state.matrix(*node.symbol.mask));

    const std::size_t first = list.size();
    for (const Node::Layer& layer : node.layers) {
        if (layer.node) {
            collect(*layer.node, state, list);
        } else if (const PicturePlacement* placed = layer.picture()) {
            DrawItem item = state;
            item.picture = &state.library->pictures[placed->picture];
            item.matrix = state.matrix * placed->matrix;
            const Rect pixels{0, 0, static_cast<double>(item.picture->width),
                              static_cast<double>(item.picture->height)};
            if (item.matrix(pixels).overlaps(item.mask))
                list.push_back(std::move(item));
        }
    }
    // Text lies above the node's own layers, and only its anchor is tested against the mask.
    if (node.symbol.field && !node.text.empty() && state.mask.contains(state.matrix(Point{}))) {
        state.field = &*node.symbol.field;
        state.text = node.text;
        list.push_back(std::move(state));
    }
    if (node.glow)
        addHalos(list, first, *node.glow);
}

bool onEveryFrame(const Placement& placement, const Symbol& symbol) {
    // Checked frame by frame, because ranges such as 1 to 5 and 6 to 10 cover a clip of ten frames
    // although they differ from the default set.
    for (int frame = 1; frame <= symbol.frameCount; ++frame)
        if (!placement.frames.contains(frame))
            return false;
    return true;
}

/// `outermost` is the clip whose frame is shown afresh; below it, every instance is new.
void sketchFrame(const Symbol& symbol, int frame, const DrawItem& state, DrawList& list, bool outermost) {
    const Library& library = *state.library;
    for (const Placement& placement : symbol.layers) {
        if (!placement.frames.contains(frame) || (outermost && onEveryFrame(placement, symbol)))
            continue;
        if (const auto& placed = placement.picture) {
            DrawItem item = state;
            item.picture = &library.pictures[placed->picture];
            item.matrix = state.matrix * placed->matrix;
            const Rect pixels{0, 0, static_cast<double>(item.picture->width),
                              static_cast<double>(item.picture->height)};
            if (item.matrix(pixels).overlaps(item.mask))
                list.push_back(std::move(item));
        } else if (const auto& instance = placement.instance;
                   instance && !instance->hidden && instance->pose.alpha > 0) {
            const Symbol& inner = library.symbols[instance->symbol];
            DrawItem inside = state;
            inside.matrix = state.matrix * instance->pose.matrix();
            if (inner.mask)
                inside.mask = inside.mask.intersected(inside.matrix(*inner.mask));
            // A new instance starts on frame 1, and its layers on that frame count even if they
            // are on every frame. The recursion ends because a symbol holds only earlier ones.
            sketchFrame(inner, 1, inside, list, false);
        }
    }
}

} // namespace

DrawList sketch(const Clip& clip, std::string_view label) {
    DrawList list;
    const Node* node = clip.node();
    if (!node)
        return list;
    const Symbol& symbol = node->symbol;
    const auto frame = symbol.labels.find(label);
    if (frame == symbol.labels.end())
        return list;
    DrawItem state{.library = node->origin->library, .matrix = node->toStage()};
    sketchFrame(symbol, frame->second, state, list, true);
    return list;
}

DrawList flatten(const Node& root) {
    DrawList list;
    collect(root, {}, list);
    return list;
}

} // namespace tallowby::display
