// Shuffles for the puzzles. Chance is handed in, so that a seeded run replays.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace tallowby::chance {

/// Gives a uniform number in [0, 1) on each call.
using Chance = std::function<double()>;

/// The same seed gives the same numbers on every platform.
Chance seededChance(std::uint64_t seed);

/// The whole numbers from `a` to `b` in random order. The draw is uneven: of the numbers left, the first and the
/// last each have half the chance of one between them.
std::vector<int> shuffledNumbers(int a, int b, const Chance& chance);

/// The list's elements in random order. A first element that is empty, zero or false is a placeholder that keeps
/// the list counting from 1, and is left out.
template <class Element>
std::vector<Element> shuffled(const std::vector<Element>& list, const Chance& chance) {
    const int first = !list.empty() && list.front() == Element{} ? 1 : 0;
    std::vector<Element> result;
    for (const int index : shuffledNumbers(first, static_cast<int>(list.size()) - 1, chance))
        result.push_back(list[static_cast<std::size_t>(index)]);
    return result;
}

} // namespace tallowby::chance
