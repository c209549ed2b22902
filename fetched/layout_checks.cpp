#include "fetched/layout_checks.hpp"

#include "engine/bar.hpp"

#include <algorithm>

namespace tallowby::fetched {

using display::ContentError;
using display::Library;
using display::numbered;
using display::Symbol;

namespace {

struct Match {
    const Symbol* symbol;
    bool stays; ///< It is there on every frame that the search covered.
};

/// Searches one frame, or all, the way Clip::find does: also within unnamed instances, on whatever frame they are.
std::vector<Match> search(const Library& library, const Symbol& holder, std::optional<int> frame,
                          std::string_view name) {
    std::vector<Match> matches;
    for (const display::Placement& layer : holder.layers) {
        if (!layer.instance || (frame && !layer.frames.contains(*frame)))
            continue;
        const Symbol& symbol = library.symbols[layer.instance->symbol];
        const bool stays = frame || layer.frames == display::FrameSet{};
        if (layer.instance->name == name)
            matches.push_back({&symbol, stays});
        else if (layer.instance->name.empty())
            for (const Match& inner : search(library, symbol, std::nullopt, name))
                matches.push_back({inner.symbol, stays && inner.stays});
    }
    return matches;
}

void checkBar(const Library& library, const engine::RoomDefinition& room) {
    const engine::Names& names = room.variant.names;
    for (const std::string& name : {std::string("next_inv"), std::string("prev_inv"), names.nextBlocker,
                                    names.previousBlocker, names.panelBlocker, names.sequenceBlocker, names.back})
        fixture(library, library.root(), name);
    const Symbol& bar = fixture(library, library.root(), names.bar);
    for (int slot = 1; slot <= engine::Bar::slots; ++slot)
        fixture(library, bar, numbered("pos", slot));
    for (int object = 1; object <= room.objects; ++object)
        fixture(library, bar, numbered(names.object, object));
}

void checkHitAreas(const Library& library, const engine::View& view) {
    const Symbol& root = library.root();
    for (int hit = 1; hit <= std::ssize(view.hits); ++hit) {
        const std::string name = numbered(view.hitPrefix, hit);
        if (std::ranges::none_of(search(library, root, root.labels.at(view.label), name), &Match::stays))
            throw ContentError("the view " + view.label + " has no instance " + name);
    }
}

} // namespace

bool shows(const Library& library, const std::vector<Showing>& showings, std::string_view name) {
    return std::ranges::any_of(showings, [&](const Showing& showing) {
        return !search(library, *showing.symbol, showing.frame, name).empty();
    });
}

const Symbol& fixture(const Library& library, const Symbol& holder, const std::string& name) {
    const std::vector<Match> matches = search(library, holder, std::nullopt, name);
    if (matches.size() != 1 || !matches.front().stays)
        throw ContentError((holder.className.empty() ? "the layout" : holder.className) + " needs one instance " +
                           name + " that stands on every frame");
    return *matches.front().symbol;
}

void checkAgainstEngine(const Library& library, const engine::RoomDefinition& room) {
    checkBar(library, room);
    for (const engine::View& view : room.views)
        checkHitAreas(library, view);
    for (const engine::Panel& panel : room.panels)
        fixture(library, fixture(library, library.root(), numbered("panel", panel.number)),
                numbered("close", panel.number));
    for (const Symbol& symbol : library.symbols) {
        if (&symbol != &library.root() && !symbol.className.empty() && !room.behaviours.contains(symbol.className))
            throw ContentError("the class " + symbol.className + " is not described");
        // Nothing could set its text, and a long one is more than some screens can draw.
        if (symbol.field)
            throw ContentError("a fetched room may hold no text field");
    }
}

} // namespace tallowby::fetched
