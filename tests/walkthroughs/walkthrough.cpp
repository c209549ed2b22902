/*
 * Builds the goals from which the walkthroughs of the rooms are put together. Each builder pairs a
 * test of the player's state with a place and an act. Nothing touches a player until those
 * closures are called, so they capture what they need by value. The map of rooms is filled by the
 * registrations and read by the tour.
 */
#include "tests/walkthroughs/walkthrough.hpp"

#include "tests/walkthroughs/player.hpp"

#include <numeric>

namespace tallowby::test {

using display::numbered;

std::map<int, Walkthrough (*)()>& walkthroughs() {
    // Made at the first call, so a registration in another file can use it however the files'
    // static objects are ordered.
    static std::map<int, Walkthrough (*)()> all;
    return all;
}

Done::Done(Flag flag) : holds([flag = std::move(flag)](Player& player) { return player.has(flag); }) {}

Done lookIs(int object, int frame) {
    return [=](Player& player) { return player.look(object).frame() == frame; };
}

Done lookReached(int object, int frame) {
    return [=](Player& player) { return player.look(object).frame() >= frame; };
}

Done taken(int object) {
    return [=](Player& player) { return player.has(player.names().taken(object)); };
}

Done usedUp(int object) {
    // Both halves are needed: an object that was never taken is absent from the bar as well.
    return [=](Player& player) { return taken(object).holds(player) && !player.holds(object); };
}

Done completed() {
    return [](Player& player) { return player.hasWon(); };
}

Goal take(int object, Place place, std::string path) {
    return {taken(object), std::move(place), [object, path = std::move(path)](Player& player) {
                player.tap(path.empty() ? numbered(player.names().pickup, object) : path);
            }};
}

Goal useOn(int object, Place place, int target, Done done) {
    // The target's name comes from the player's own room, so it can be worked out only when the
    // act runs.
    return {std::move(done), std::move(place),
            [=](Player& player) { player.useOn(object, numbered(player.names().target, target)); }};
}

Goal useOn(int object, Place place, std::string path, Done done) {
    return {std::move(done), std::move(place),
            [object, path = std::move(path)](Player& player) { player.useOn(object, path); }};
}

Goal tapOn(Place place, std::string path, Done done) {
    return {std::move(done), std::move(place), [path = std::move(path)](Player& player) { player.tap(path); },
            true};
}

Goal repeatedly(Goal goal) {
    goal.repeats = true;
    return goal;
}

Goal visit(Place place, Done done) {
    // The act is empty because reaching the place is what has to meet the goal.
    return {std::move(done), std::move(place), [](Player&) {}};
}

Goal putAway(int object) {
    return {usedUp(object), object, [](Player& player) { player.closePanel(); }};
}

Act turnDials(std::string prefix, std::vector<int> frames) {
    return [prefix = std::move(prefix), frames = std::move(frames)](Player& player) {
        player.tap(numbered(prefix, 1));
        for (std::size_t i = 0; i < frames.size(); ++i)
            player.turnTo(numbered(prefix, static_cast<int>(i) + 1), frames[i]);
    };
}

Goal setDials(Place place, std::string puzzle, std::vector<int> frames, Done done) {
    // For the puzzle binLock and the frames {4, 6, 2, 5}, binLock.s1 to binLock.s4 are turned to
    // 4, 6, 2 and 5.
    return {std::move(done), std::move(place), turnDials(puzzle + ".s", std::move(frames))};
}

Goal sortTiles(Place place, std::string puzzle, std::vector<int> frames, Done done) {
    return {std::move(done), std::move(place),
            [puzzle = std::move(puzzle), frames = std::move(frames)](Player& player) {
                const auto tile = [&](std::size_t index) {
                    return puzzle + numbered(".s", static_cast<int>(index) + 1);
                };
                // No mark shows a tile left chosen, so the puzzle is dealt afresh.
                player.reenter();
                // A selection sort that counts on two taps exchanging two tiles. With 3, 1, 2
                // shown and 1, 2, 3 wanted, it swaps the first two to get 1, 3, 2, then the last
                // two.
                for (std::size_t i = 0; i < frames.size(); ++i) {
                    // Tile i is read again before each step, so the search stops once it fits, and
                    // a tile that fits from the start is not tapped.
                    for (std::size_t j = i + 1; j < frames.size() && player.frame(tile(i)) != frames[i]; ++j) {
                        if (player.frame(tile(j)) == frames[i]) {
                            player.tap(tile(i));
                            player.tap(tile(j));
                        }
                    }
                }
            }};
}

std::vector<int> inOrder(int count) {
    std::vector<int> numbers(static_cast<std::size_t>(count));
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

} // namespace tallowby::test
