// Game time, and the timers and tweens that run on it. Time passes only when the owner says so.
#pragma once

#include "display/clip.hpp"

#include <list>
#include <map>

namespace tallowby::display {

class Clock {
public:
    Time now() const { return now_; }
    /// Runs everything that falls due up to that time, in order, each at its own moment.
    void advanceTo(Time time);
    /// When the next timer falls due, if any is set.
    std::optional<Time> nextDue();
    /// Whether a tween is moving something, so that the screen needs drawing at its own rate.
    bool tweening() const;

    Timer schedule(Clip owner, Time delay, std::optional<Time> period, Handler handler);
    /// With a `yoyoPause` the tween never ends.
    void tween(Node& node, const Tween& target, Time duration, std::optional<Time> yoyoPause, Handler done);

private:
    struct Pending {
        Clip owner;
        std::shared_ptr<bool> live;
        std::optional<Time> period;
        Handler handler;
    };

    struct Track {
        double Pose::*property;
        double from;
        double to;
    };

    struct Running {
        std::weak_ptr<Node> node;
        std::vector<Track> tracks;
        Time start;
        Time duration;
        std::optional<Time> yoyoPause;
        Timer end;

        double progress(Time now) const;
    };

    void moveTweens();

    Time now_{};
    std::multimap<Time, Pending> pending_; ///< Equal times keep the order in which they were set.
    std::list<Running> tweens_;
};

} // namespace tallowby::display
