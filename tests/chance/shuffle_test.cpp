/*
 * Checks shuffling with a chance that gives one fixed number, which settles the whole order, and
 * with a seeded one, where just the contents are compared.
 */
#include "chance/shuffle.hpp"

#include <gmock/gmock.h>

namespace tallowby::chance {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

Chance always(double number) {
    return [number] { return number; };
}

TEST(RandomNumber, DrawsTheNearestIndexWithHalvesGoingUp) {
    EXPECT_THAT(shuffledNumbers(1, 4, always(0)), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(shuffledNumbers(1, 4, always(0.99)), ElementsAre(4, 3, 2, 1));
    // Of 1 2 3 4, 0.5 * 3 = 1.5 goes up to index 2 and takes 3. Of 1 2 4, index 1 takes 2. Of 1 4,
    // 0.5 goes up to index 1 and takes 4.
    EXPECT_THAT(shuffledNumbers(1, 4, always(0.5)), ElementsAre(3, 2, 4, 1));
    EXPECT_THAT(shuffledNumbers(3, 2, always(0)), ElementsAre());
}

TEST(RandomNumber, LeavesOutALeadingPlaceholder) {
    const Chance chance = seededChance(1);
    EXPECT_THAT(shuffled<std::string>({"", "a", "b"}, chance), UnorderedElementsAre("a", "b"));
    EXPECT_THAT(shuffled<int>({7, 0, 9}, chance), UnorderedElementsAre(7, 0, 9));
    EXPECT_THAT(shuffled<int>({}, chance), ElementsAre());
}

} // namespace
} // namespace tallowby::chance
