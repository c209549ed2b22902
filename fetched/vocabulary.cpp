/*
 * Resolves the names in a room description and checks that they fit together. Uses are recorded in
 * `needs_` with the entry that made them, and what supplies them in `provided_`, both worded
 * alike, such as "the flag lit". A use may be read before its supplier, so the two are compared
 * only in `checkAllAreMet`, which has to run last.
 */
#include "fetched/vocabulary.hpp"

#include <algorithm>

namespace tallowby::fetched {

using display::numbered;

namespace {

constexpr int maxTarget = 99;

} // namespace

Vocabulary::Vocabulary(const Entry& description) {
    for (const Entry& object : description.list("objects")) {
        object.require(std::ranges::count(objects_, object.name()) == 0, "is listed twice");
        objects_.push_back(object.name());
        // Listing an object already counts as a use: unless `objectPlaced` is called for it, the
        // final check fails at this entry.
        need(object, "the pickup " + object.name());
    }
    for (const Entry& view : description.list("views"))
        view.require(views_.insert(view["label"].name()).second, "is listed twice");
}

int Vocabulary::object(const Entry& name) const {
    const auto found = std::ranges::find(objects_, name.name());
    name.require(found != objects_.end(), "there is no object " + name.name());
    // Objects are numbered from 1 in the order of the list, so the third one listed gives 3.
    return static_cast<int>(found - objects_.begin()) + 1;
}

std::string Vocabulary::view(const Entry& label) const {
    label.require(views_.contains(label.name()), "there is no view " + label.name());
    return label.name();
}

engine::Flag Vocabulary::flagRead(const Entry& name) {
    // An object's flag records no need of its own, as the constructor already demands the pickup
    // that goes with it.
    if (std::ranges::count(objects_, name.name()) > 0)
        return engine::th(object(name));
    need(name, "the flag " + name.name());
    return {name.name()};
}

engine::Flag Vocabulary::flagSet(const Entry& name) {
    name.require(std::ranges::count(objects_, name.name()) == 0 &&
                     !display::numberIn(name.name(), engine::th.prefix),
                 "only taking an object sets this flag");
    provided_.insert("the flag " + name.name());
    return {name.name()};
}

engine::Condition Vocabulary::condition(const Entry& entry) {
    engine::Condition all;
    for (const Entry& name : entry.list("when"))
        all = all && flagRead(name);
    return all;
}

int Vocabulary::targetUsed(const Entry& number) {
    const int target = number.number(1, maxTarget);
    need(number, numbered("the target ", target));
    return target;
}

int Vocabulary::targetPlaced(const Entry& number) {
    const int target = number.number(1, maxTarget);
    provided_.insert(numbered("the target ", target));
    return target;
}

int Vocabulary::objectPlaced(const Entry& name) {
    provided_.insert("the pickup " + name.name());
    return object(name);
}

void Vocabulary::checkAllAreMet() const {
    for (const auto& [entry, what] : needs_)
        entry.require(provided_.contains(what), "nothing provides " + what);
}

} // namespace tallowby::fetched
