#include "chance/shuffle.hpp"

#include <cmath>
#include <random>

namespace tallowby::chance {

Chance seededChance(std::uint64_t seed) {
    // The standard fixes the engine's output but not a distribution's, so the top 53 bits are scaled by hand.
    return
        [engine = std::mt19937_64(seed)]() mutable { return std::ldexp(static_cast<double>(engine() >> 11), -53); };
}

std::vector<int> shuffledNumbers(int a, int b, const Chance& chance) {
    std::vector<int> pool;
    for (std::int64_t number = a; number <= b; ++number)
        pool.push_back(static_cast<int>(number));
    std::vector<int> drawn;
    while (!pool.empty()) {
        const auto taken = pool.begin() + std::lround(chance() * static_cast<double>(pool.size() - 1));
        drawn.push_back(*taken);
        pool.erase(taken);
    }
    return drawn;
}

} // namespace tallowby::chance
