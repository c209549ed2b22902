#include "tests/walkthroughs/player.hpp"

#include "engine/bar.hpp"
#include "rooms/registry.hpp"

#include <algorithm>
#include <cmath>

namespace tallowby::test {

using display::Clip;
using display::numbered;
using display::Point;
using drive::DriveError;

namespace {

constexpr auto tick = 50ms;
constexpr auto panelTime = 550ms;
/// Longer than any animation in the game.
constexpr auto patience = 8000ms;
constexpr int maxTries = 40;

} // namespace

Player::Player(int room, std::uint64_t seed)
    : walkthrough(walkthroughs().at(room)()), driver({.seed = seed, .rooms = rooms::builtInRooms()}) {
    driver.enterRoom(room);
    room_ = driver.find(numbered("level", room));
}

bool Player::has(const Flag& flag) {
    return std::ranges::count(status().flags, flag.name) > 0;
}

bool Player::holds(int object) {
    return std::ranges::count(status().bar, object) > 0;
}

Clip Player::clip(const std::string& path) {
    const Clip direct = room_.find(path);
    return direct ? direct : driver.find(path);
}

Clip Player::object(int number) {
    return room_[names().bar][numbered(names().object, number)];
}

Clip Player::look(int number) {
    return names().look.empty() ? object(number) : object(number)[numbered(names().look, number)];
}

bool Player::waitUntil(const Done& done, std::chrono::milliseconds limit) {
    for (auto waited = 0ms; !hasWon() && !done.holds(*this); waited += tick) {
        if (waited >= limit)
            return false;
        wait(tick);
    }
    return true;
}

std::chrono::milliseconds Player::timeUntil(const std::function<bool()>& holds, std::chrono::milliseconds limit,
                                            const std::function<void()>& meanwhile) {
    constexpr auto step = 10ms;
    auto waited = 0ms;
    for (; !holds() && waited <= limit; waited += step) {
        if (meanwhile)
            meanwhile();
        wait(step);
    }
    return waited;
}

Point Player::waitToReach(const std::string& path) {
    std::optional<Point> at;
    const auto reached = [&](Player&) {
        at = driver.stage().pointer().reach(room_.find(path));
        return (at = at ? at : driver.reach(path)).has_value();
    };
    if (!waitUntil(reached, patience) || !at)
        throw DriveError("cannot reach " + path + " on " + status().view);
    return *at;
}

void Player::tap(const std::string& path) {
    driver.tap(waitToReach(path));
}

void Player::turnTo(const std::string& dial, int frame) {
    for (int turns = 0; turns < clip(dial).frameCount() && clip(dial).frame() != frame && driver.reach(dial);
         ++turns)
        tap(dial);
}

void Player::drag(const std::string& path, const std::vector<Point>& way) {
    constexpr double stride = 24;
    Point at = waitToReach(path);
    driver.down(at);
    for (const Point& to : way) {
        const Point from = at;
        const int steps = static_cast<int>(std::hypot(to.x - from.x, to.y - from.y) / stride) + 1;
        for (int step = 1; step <= steps; ++step) {
            const double part = static_cast<double>(step) / steps;
            at = {std::round(std::lerp(from.x, to.x, part)), std::round(std::lerp(from.y, to.y, part))};
            driver.move(at);
        }
    }
    driver.up(at);
}

void Player::settle() {
    const auto calm = [this](Player&) {
        const bool shared = names().panelBlocker == names().sequenceBlocker;
        const bool forPanel = status().panel != 0;
        return (forPanel || !room_[names().panelBlocker].visible()) &&
               ((forPanel && shared) || !room_[names().sequenceBlocker].visible()) &&
               !driver.stage().clock().tweening();
    };
    waitUntil(calm, patience);
}

void Player::leaveDialogs() {
    waitUntil([this](Player&) { return !driver.stage().clock().tweening(); }, patience);
    for (const char* button : {"no_btn", "closeOp"}) {
        if (driver.reach(button)) {
            driver.tap(button);
            wait(750ms);
        }
    }
}

void Player::closePanel() {
    if (status().panel == 0)
        return;
    onLook(*this);
    tap(numbered("close", status().panel));
    wait(panelTime);
}

void Player::select(int number) {
    const auto bar = status().bar;
    const auto slot = std::ranges::find(bar, number);
    if (slot == bar.end())
        throw DriveError("object " + std::to_string(number) + " is not in the bar");
    const std::string path = names().bar + "." + numbered(names().object, number);
    if (!driver.reach(path)) {
        while (driver.reach("prev_inv"))
            tap("prev_inv");
        for (auto page = (slot - bar.begin()) / engine::Bar::slotsPerPage; page > 0; --page)
            tap("next_inv");
    }
    tap(path);
}

void Player::useOn(int object, const std::string& target) {
    waitToReach(target);
    select(object);
    tap(target);
}

std::optional<Route> Player::lastStepTo(const std::string& view) const {
    if (const auto route = std::ranges::find(walkthrough.routes, view, &Route::view);
        route != walkthrough.routes.end())
        return *route;
    for (const engine::View& wall : walkthrough.room.views) {
        if (wall.next == view)
            return Route{view, wall.label, "nextbtn"};
        if (const auto hit = std::ranges::find(wall.hits, view); hit != wall.hits.end() && wall.label != view)
            return Route{view, wall.label, numbered(wall.hitPrefix, static_cast<int>(hit - wall.hits.begin()) + 1)};
    }
    return std::nullopt;
}

/// Forwards if the view on show lies on the way there from the main view, and otherwise backwards.
void Player::stepTowards(const std::string& view) {
    const std::string here = status().view;
    const std::string& mainView = walkthrough.room.views.front().label;
    for (std::string onTheWay = view; onTheWay != mainView;) {
        const auto step = lastStepTo(onTheWay);
        if (!step)
            throw DriveError("the walkthrough has no route to " + onTheWay);
        if (step->from == here) {
            tap(step->link);
            return;
        }
        onTheWay = step->from;
    }
    if (const auto home = lastStepTo(mainView); home && home->from == here)
        tap(home->link);
    else
        tap(room_.find("prevbtn").visible() ? "prevbtn" : names().back);
}

void Player::goToView(const std::string& view) {
    closePanel();
    for (int steps = 0; status().view != view; ++steps) {
        if (steps == maxTries)
            throw DriveError("cannot find the way to " + view);
        stepTowards(view);
        wait(3 * tick);
        settle();
        onLook(*this);
    }
}

void Player::goTo(const Place& place) {
    settle();
    leaveDialogs();
    if (place.object == 0) {
        goToView(place.view);
        return;
    }
    const auto& panels = walkthrough.room.panels;
    const auto panel = std::ranges::find(panels, place.object, &engine::Panel::object);
    if (panel == panels.end())
        throw DriveError("object " + std::to_string(place.object) + " has no panel");
    if (status().panel == panel->number)
        return;
    closePanel();
    select(place.object);
    wait(panelTime);
    onLook(*this);
}

void Player::glanceAt(const std::string& view) {
    const auto step = lastStepTo(view);
    if (!step)
        return;
    goTo(step->from);
    if (driver.reach(step->link))
        tap(step->link);
    wait(3 * tick);
    onLook(*this);
}

void Player::reenter() {
    const std::string view = status().view;
    tap(names().back);
    goToView(view);
}

void Player::achieve(std::size_t index) {
    const Goal& goal = walkthrough.goals.at(index);
    pursued = &goal;
    std::string trouble = "it is never done";
    // An attempt may fail because something begun earlier has moved the room on meanwhile.
    for (int tries = 0, failures = 0; !hasWon() && !goal.done.holds(*this); ++tries) {
        if (tries == maxTries || failures == 3)
            throw DriveError("goal " + std::to_string(index + 1) + " of the walkthrough fails: " + trouble);
        if (tries == 1 && !mayRetry && !goal.repeats)
            throw DriveError("goal " + std::to_string(index + 1) + " of the walkthrough needs a second attempt");
        try {
            goTo(goal.place);
            if (!goal.done.holds(*this))
                goal.act(*this);
            onActed(*this);
            // One attempt must do, unless it is one step of many or something meddles; it may take its time.
            const bool oneOfMany = goal.repeats || mayRetry;
            waitUntil(goal.done, !oneOfMany ? patience : tries % 5 == 4 ? 1500ms : 400ms);
            // A solve that is under way ends its own delay first.
            waitUntil([](Player& player) { return player.status().solving.empty(); }, patience);
        } catch (const DriveError& error) {
            trouble = error.what();
            ++failures;
        }
        settle();
        onLook(*this);
    }
    pursued = nullptr;
}

void Player::playUntil(const Done& done) {
    for (std::size_t goal = 0; goal < walkthrough.goals.size() && !done.holds(*this); ++goal)
        achieve(goal);
    if (!waitUntil(done, patience))
        throw DriveError("the walkthrough ends too soon");
}

void Player::win() {
    playUntil(completed());
}

} // namespace tallowby::test
