/*
 * Shows or hides the two blocker clips from a list of holds, each naming the clip that needs the
 * blocker. Changes to the holds, the permanent set or the panel flag end in refresh, which works
 * out both clips anew.
 */
#include "engine/blockers.hpp"

#include <algorithm>

namespace tallowby::engine {

Blockers::Blockers(const Clip& room, const Names& names)
    : room_(room), panel_(room[names.panelBlocker]), sequence_(room[names.sequenceBlocker]) {
    refresh();
}

void Blockers::raise(Blocker blocker, const Clip& holder) {
    if (holder)
        holds_.push_back({blocker, holder});
    refresh();
}

void Blockers::lift(Blocker blocker, const Clip& holder) {
    // Found out before anything is erased. If two props hold a blocker, one lifting it leaves the
    // other's hold but ends the room's; a clip without a hold ends them all.
    const bool holds =
        std::ranges::any_of(holds_, [&](const Hold& h) { return h.blocker == blocker && h.holder == holder; });
    std::erase_if(holds_, [&](const Hold& h) {
        return h.blocker == blocker && (!holds || h.holder == holder || h.holder == room_);
    });
    dropDeparted();
}

void Blockers::raiseForGood(Blocker blocker) {
    forGood_.insert(blocker);
    refresh();
}

void Blockers::setPanelOpen(bool open) {
    panelOpen_ = open;
    refresh();
}

void Blockers::dropDeparted() {
    std::erase_if(holds_, [](const Hold& hold) { return !hold.holder; });
    refresh();
}

void Blockers::dropHoldsOfRoom() {
    std::erase_if(holds_, [this](const Hold& hold) { return hold.holder == room_; });
    refresh();
}

void Blockers::dropAllHolds() {
    holds_.clear();
    refresh();
}

void Blockers::refresh() const {
    const auto needed = [this](Blocker blocker) {
        return forGood_.contains(blocker) || std::ranges::count(holds_, blocker, &Hold::blocker) > 0;
    };
    panel_.setVisible(panelOpen_ || needed(Blocker::Panel));
    // Both names may lead to the same clip. With only a panel open, this second call would
    // otherwise hide what the first has just shown.
    sequence_.setVisible(needed(Blocker::Sequence) || (sequence_ == panel_ && panel_.visible()));
}

} // namespace tallowby::engine
