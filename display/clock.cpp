/*
 * Runs timers and tweens on one timeline that moves only through advanceTo(). Timers wait in a map
 * sorted by due time. advanceTo() goes from one to the next, and moves the tweens to each moment
 * before it calls the handler, which therefore sees current poses. A tween without a pause sets a
 * timer for its own end, so its done handler takes its turn among the others.
 */
#include "display/clock.hpp"

#include "display/node.hpp"

#include <algorithm>
#include <cmath>

namespace tallowby::display {

Timer Clock::schedule(Clip owner, Time delay, std::optional<Time> period, Handler handler) {
    const auto live = std::make_shared<bool>(true);
    pending_.emplace(now_ + delay, Pending{std::move(owner), live, period, std::move(handler)});
    return Timer(live);
}

std::optional<Time> Clock::nextDue() {
    const auto ended = [](const Pending& timer) { return !*timer.live || !timer.owner; };
    while (!pending_.empty() && ended(pending_.begin()->second))
        pending_.erase(pending_.begin());
    return pending_.empty() ? std::nullopt : std::optional(pending_.begin()->first);
}

void Clock::advanceTo(Time time) {
    for (auto due = nextDue(); due && *due <= time; due = nextDue()) {
        now_ = *due;
        moveTweens();
        const Pending timer = std::move(pending_.extract(pending_.begin()).mapped());
        // A repeating timer is set again before its handler runs, sharing the same live flag, so
        // ending it from inside the handler also ends the next round.
        if (timer.period)
            pending_.emplace(now_ + *timer.period, timer);
        timer.handler();
    }
    now_ = std::max(now_, time);
    moveTweens();
}

void Clock::tween(Node& node, const Tween& target, Time duration, std::optional<Time> yoyoPause, Handler done) {
    const std::pair<double Pose::*, std::optional<double>> goals[] = {
        {&Pose::x, target.x},           {&Pose::y, target.y},         {&Pose::scaleX, target.scaleX},
        {&Pose::scaleY, target.scaleY}, {&Pose::alpha, target.alpha}, {&Pose::rotation, target.rotation}};
    Running fresh{.node = node.weak_from_this(), .start = now_, .duration = duration, .yoyoPause = yoyoPause};
    for (const auto& [property, goal] : goals)
        if (goal)
            fresh.tracks.push_back({property, node.pose.*property, *goal});

    // The newest tween of a property wins: older tweens of this node give up the tracks it takes.
    // One left with no track has its end cancelled, so that its done handler does not run.
    for (Running& old : tweens_) {
        if (old.node.lock().get() != &node)
            continue;
        for (const Track& taken : fresh.tracks)
            std::erase_if(old.tracks, [&](const Track& track) { return track.property == taken.property; });
        if (old.tracks.empty())
            old.end.cancel();
    }
    if (!yoyoPause)
        fresh.end = schedule(
            Clip(node.shared_from_this()), duration, std::nullopt, done ? std::move(done) : [] {});
    tweens_.push_back(std::move(fresh));
}

double Clock::Running::progress(Time now) const {
    Time elapsed = now - start;
    bool returning = false;
    if (yoyoPause) {
        // One cycle is the move plus the pause, and odd cycles run back. With a duration of 200, a
        // pause of 100 and 350 elapsed, 350 / 300 is 1, so it is returning, 50 into the cycle: way
        // is 0.25 and the result is 1 - 0.0625 = 0.9375.
        returning = elapsed / (duration + *yoyoPause) % 2 == 1;
        elapsed %= duration + *yoyoPause;
    }
    // The comparison also covers the pause, and a duration of 0, which must not reach the
    // division.
    const double way = elapsed >= duration ? 1 : std::chrono::duration<double>(elapsed) / duration;
    const double left = returning ? way : 1 - way;
    return 1 - left * left;
}

void Clock::moveTweens() {
    tweens_.remove_if([this](const Running& tween) {
        const auto node = tween.node.lock();
        if (!node || node->departed || tween.tracks.empty())
            return true;
        const double progress = tween.progress(now_);
        for (const Track& track : tween.tracks)
            node->pose.*track.property = std::lerp(track.from, track.to, progress);
        return !tween.yoyoPause && now_ >= tween.start + tween.duration;
    });
}

bool Clock::tweening() const {
    // An endless tween that nobody can see must not keep the game awake.
    return std::ranges::any_of(tweens_, [](const Running& tween) {
        const Clip clip(tween.node.lock());
        return clip && (!tween.yoyoPause || clip.inSight());
    });
}

} // namespace tallowby::display
