// Someone who plays a room by real taps, following its walkthrough. What cannot be done throws drive::DriveError.
#pragma once

#include "tests/walkthroughs/walkthrough.hpp"

namespace tallowby::test {

class Player {
public:
    /// Starts the game and taps the way into the room.
    explicit Player(int room, std::uint64_t seed = 1);

    /// Plays until the room-completed screen.
    void win();
    /// Plays the goals in order until this holds.
    void playUntil(const Done& done);
    /// Meets one goal of the walkthrough, unless it is met already.
    void achieve(std::size_t goal);

    /// Leaves whatever is open and finds the way.
    void goTo(const Place& place);
    /// Leaves the view and comes back, which starts its puzzles afresh.
    void reenter();
    /// Takes the last step to a view, wherever that leads.
    void glanceAt(const std::string& view);
    /// Closes the exit dialog and the options panel.
    void leaveDialogs();
    void closePanel();
    /// Pages the bar to the object and taps it.
    void select(int object);
    void useOn(int object, const std::string& target);
    /// Waits a few seconds, if need be, for the instance to come within reach.
    void tap(const std::string& path);
    /// Taps the dial until it shows the frame, or stops taking taps.
    void turnTo(const std::string& dial, int frame);
    /// Presses the instance, moves through the points of the stage in small steps, and lets go.
    void drag(const std::string& path, const std::vector<display::Point>& way);
    void wait(std::chrono::milliseconds time) { driver.wait(time); }
    /// Lets time pass until the test holds, for at most `limit`, running `meanwhile` at each step before it does.
    /// Gives the time it took, or more than the limit.
    std::chrono::milliseconds timeUntil(const std::function<bool()>& holds, std::chrono::milliseconds limit,
                                        const std::function<void()>& meanwhile = {});
    /// Waits until no animation blocks the room.
    void settle();

    shell::RoomStatus status() { return driver.state().inRoom; }
    bool has(const Flag& flag);
    bool holds(int object);
    bool hasWon() { return driver.state().screen == "escapepage"; }
    /// An instance by its path from the room, or else by a tail of that. Empty when there is none.
    display::Clip clip(const std::string& path);
    int frame(const std::string& path) { return clip(path).frame(); }
    display::Clip object(int number);
    display::Clip look(int number);
    const engine::Names& names() const { return walkthrough.room.variant.names; }

    const Walkthrough walkthrough;
    drive::Driver driver;
    /// Called whenever there may be something new to see.
    Act onLook = [](Player&) {};
    /// Called right after each attempt at a goal, before any time has passed.
    Act onActed = [](Player&) {};
    /// The goal that `achieve` is meeting, if any.
    const Goal* pursued = nullptr;
    /// Whether a goal may take more than one attempt: only where something else meddles with the room.
    bool mayRetry = false;

private:
    display::Point waitToReach(const std::string& path);
    void goToView(const std::string& view);
    std::optional<Route> lastStepTo(const std::string& view) const;
    void stepTowards(const std::string& view);
    bool waitUntil(const Done& done, std::chrono::milliseconds limit);

    display::Clip room_;
};

} // namespace tallowby::test
