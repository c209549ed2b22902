/*
 * Checks the drawing of numbers in random order with a chance that always gives the same number,
 * so that each draw can be worked out by hand, and the shuffling of lists with a seeded one.
 */
#include "nature/random_number.hpp"

#include <gmock/gmock.h>

namespace tallowby::nature {
namespace {

using randomNumber::generateRandom;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

Chance always(double number) {
    return [number] { return number; };
}

TEST(RandomNumber, DrawsTheNearestIndexWithHalvesGoingUp) {
    EXPECT_THAT(generateRandom(1, 4, always(0)), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(generateRandom(1, 4, always(0.99)), ElementsAre(4, 3, 2, 1));
    // From 1 2 3 4, 0.5 × 3 = 1.5 goes up to index 2, the 3; then 0.5 × 2 = 1 takes the 2.
    EXPECT_THAT(generateRandom(1, 4, always(0.5)), ElementsAre(3, 2, 4, 1));
    EXPECT_THAT(generateRandom(3, 2, always(0)), ElementsAre());
}

TEST(RandomNumber, LeavesOutALeadingPlaceholder) {
    const Chance chance = seededChance(1);
    EXPECT_THAT(randomNumber::randomize<std::string>({"", "a", "b"}, chance), UnorderedElementsAre("a", "b"));
    EXPECT_THAT(randomNumber::randomize<int>({7, 0, 9}, chance), UnorderedElementsAre(7, 0, 9));
    EXPECT_THAT(randomNumber::randomize<int>({}, chance), ElementsAre());
}

} // namespace
} // namespace tallowby::nature
