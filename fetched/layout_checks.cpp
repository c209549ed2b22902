/*
 * Walks the symbols of a layout to count the instances of a name and to tell whether they last.
 * search() looks through the layers of one symbol and goes down into unnamed instances by way of
 * within(), which remembers the answer for each symbol while the name stays the same. shows() asks
 * only whether there is a match, fixture() demands exactly one that stays, and
 * checkAgainstEngine() builds the engine's demands from such searches.
 */
#include "fetched/layout_checks.hpp"

#include "engine/bar.hpp"

#include <algorithm>

namespace tallowby::fetched {

using display::ContentError;
using display::numbered;
using display::Symbol;

// `stays` tells whether the instance that holds `more` is itself there throughout; a match lasts
// only if it and its holder both do. Counts add up, so an unnamed symbol placed twice with one
// match inside gives 2.
void LayoutSearch::Found::add(const Found& more, bool stays) {
    if (more.count == 0)
        return;
    if (count == 0) {
        first = more.first;
        firstStays = stays && more.firstStays;
    }
    count += more.count;
    anyStays = anyStays || (stays && more.anyStays);
}

LayoutSearch::LayoutSearch(const display::Library& library, std::stop_token stop)
    : library_(library), stop_(std::move(stop)) {}

LayoutSearch::Found LayoutSearch::search(const Symbol& holder, std::optional<int> frame, const std::string& name) {
    if (stop_.stop_requested())
        throw ContentError("the room is no longer wanted");
    // Kept answers hold for one name only. The name stays the same all through a recursion, so
    // they are dropped only between questions.
    if (name != searched_) {
        found_.clear();
        searched_ = name;
    }
    Found found;
    for (const display::Placement& layer : holder.layers) {
        if (!layer.instance || (frame && !layer.frames.contains(*frame)))
            continue;
        // On a single frame, whatever is there counts as staying; over all frames, only a layer
        // whose set of frames is the default one does.
        const bool stays = frame || layer.frames == display::FrameSet{};
        const std::size_t symbol = layer.instance->symbol;
        if (layer.instance->name == name)
            found.add({.count = 1, .first = &library_.symbols[symbol], .firstStays = true, .anyStays = true},
                      stays);
        else if (layer.instance->name.empty())
            found.add(within(symbol, name), stays);
    }
    return found;
}

LayoutSearch::Found LayoutSearch::within(std::size_t symbol, const std::string& name) {
    if (const auto known = found_.find(symbol); known != found_.end())
        return known->second;
    const Found found = search(library_.symbols[symbol], std::nullopt, name);
    found_[symbol] = found;
    return found;
}

bool LayoutSearch::shows(const std::vector<Showing>& showings, const std::string& name) {
    return std::ranges::any_of(
        showings, [&](const Showing& showing) { return search(*showing.symbol, showing.frame, name).count > 0; });
}

const Symbol& LayoutSearch::fixture(const Symbol& holder, const std::string& name) {
    const Found found = search(holder, std::nullopt, name);
    if (found.count != 1 || !found.firstStays)
        throw ContentError((holder.className.empty() ? "the layout" : holder.className) + " needs one instance " +
                           name + " that stands on every frame");
    return *found.first;
}

void LayoutSearch::checkBar(const engine::RoomDefinition& room) {
    const engine::Names& names = room.variant.names;
    for (const std::string& name : {std::string("next_inv"), std::string("prev_inv"), names.nextBlocker,
                                    names.previousBlocker, names.panelBlocker, names.sequenceBlocker, names.back})
        fixture(library_.root(), name);
    const Symbol& bar = fixture(library_.root(), names.bar);
    for (int slot = 1; slot <= engine::Bar::slots; ++slot)
        fixture(bar, numbered("pos", slot));
    for (int object = 1; object <= room.objects; ++object)
        fixture(bar, numbered(names.object, object));
}

void LayoutSearch::checkHitAreas(const engine::View& view) {
    const Symbol& root = library_.root();
    for (int hit = 1; hit <= std::ssize(view.hits); ++hit) {
        const std::string name = numbered(view.hitPrefix, hit);
        // A second instance of the name does no harm here, unlike in fixture(), as long as one of
        // them stays.
        if (!search(root, root.labels.at(view.label), name).anyStays)
            throw ContentError("the view " + view.label + " has no instance " + name);
    }
}

void LayoutSearch::checkAgainstEngine(const engine::RoomDefinition& room) {
    checkBar(room);
    for (const engine::View& view : room.views)
        checkHitAreas(view);
    // Goes down two levels: panel 2 needs one lasting panel2 in the root, and one lasting close2
    // inside that.
    for (const engine::Panel& panel : room.panels)
        fixture(fixture(library_.root(), numbered("panel", panel.number)), numbered("close", panel.number));
    // Runs over the whole library, so even a class that is placed nowhere must be described.
    for (const Symbol& symbol : library_.symbols) {
        if (&symbol != &library_.root() && !symbol.className.empty() && !room.behaviours.contains(symbol.className))
            throw ContentError("the class " + symbol.className + " is not described");
        // Nothing could set its text, and a long one is more than some screens can draw.
        if (symbol.field)
            throw ContentError("a fetched room may hold no text field");
    }
}

} // namespace tallowby::fetched
