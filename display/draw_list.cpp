#include "display/draw_list.hpp"

#include "display/node.hpp"

#include <algorithm>

namespace tallowby::display {

namespace {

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
    state.alpha *= std::clamp(node.pose.alpha, 0.0, 1.0);
    if (!node.visible || state.alpha <= 0)
        return;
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
    if (node.symbol.field && !node.text.empty() && state.mask.contains(state.matrix(Point{}))) {
        state.field = &*node.symbol.field;
        state.text = node.text;
        list.push_back(std::move(state));
    }
    if (node.glow)
        addHalos(list, first, *node.glow);
}

} // namespace

DrawList flatten(const Node& root) {
    DrawList list;
    collect(root, {}, list);
    return list;
}

} // namespace tallowby::display
