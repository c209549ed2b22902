// The room's input blockers. Each stays up for as long as anything needs it, whoever finishes first.
#pragma once

#include "engine/variant.hpp"

#include <set>

namespace tallowby::engine {

enum class Blocker {
    Panel,    ///< Covers the scene, but not the panels or the bar.
    Sequence, ///< Lies on top of everything.
};

class Blockers {
public:
    Blockers(const Clip& room, const Names& names);

    void raise(Blocker blocker, const Clip& holder);
    /// Ends the holder's own need. A clip that raised nothing is finishing what another began, and ends them all.
    void lift(Blocker blocker, const Clip& holder);
    void raiseForGood(Blocker blocker);
    void setPanelOpen(bool open);
    /// Call it once the old view's clips have gone: what they or the room's rules held can never be lifted by them.
    void dropDeparted();
    /// Call it before a view is left.
    void dropHoldsOfRoom();
    void dropAllHolds();

private:
    struct Hold {
        Blocker blocker;
        Clip holder;
    };

    void refresh() const;

    Clip room_;
    Clip panel_;
    Clip sequence_;
    std::vector<Hold> holds_;
    std::set<Blocker> forGood_;
    bool panelOpen_ = false;
};

} // namespace tallowby::engine
