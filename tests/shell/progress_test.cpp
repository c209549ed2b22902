/*
 * Drives Progress over an in-memory store and compares what was flushed to it. The play helper
 * stands for one visit: a timerFunc call per second, then scoring, then saving, as far as the
 * visit's Action goes. Expected scores are 5,000,000 divided by the room's seconds, rounded down.
 * Other tests cover unusable stored values, sums past the int limit and the clock text.
 */
#include "shell/progress.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace tallowby::shell {
namespace {

using platform::MemoryStore;

constexpr int largest = std::numeric_limits<int>::max();

/// A completion scores and then saves, whatever the order in which the room asks for the two.
enum Action { Complete, ScoreOnly, Leave };

// One visit to a room; its seconds come on top of the time already stored for that room.
struct Play {
    int room;
    int seconds;
    Action end;
};

// Leave only runs the clock, ScoreOnly also scores, and Complete saves as well, so a ScoreOnly
// result waits for a later visit's save.
void play(Progress& progress, const Play& visit) {
    for (int second = 0; second < visit.seconds; ++second)
        progress.timerFunc(visit.room);
    if (visit.end != Leave)
        progress.scoreFunc(visit.room);
    if (visit.end == Complete)
        progress.incFunc(visit.room);
}

TEST(Progress, SaveRules) {
    // scoreShown belongs to the last room played, and after is the whole flushed content, so an
    // extra key fails the case too. For example, 3 stored seconds plus 597 played make 600 and a
    // score of 8333. The open count becomes the room plus one if that is higher: with 3 stored,
    // room 3 makes it 4 and room 1 leaves it there.
    const struct {
        const char* rule;
        MemoryStore::Values before;
        std::vector<Play> plays;
        int scoreShown;
        MemoryStore::Values after;
    } cases[] = {
        {"a completion stores its first score with its seconds",
         {},
         {{2, 7, Complete}},
         714285,
         {{"selectCnt", 19}, {"gameScore2", 714285}, {"timeCount2", 7}}},
        {"a first score goes with the next save, and so do the seconds it was worked out from",
         {},
         {{19, 300, ScoreOnly}, {19, 5, Leave}, {4, 1, Complete}},
         5000000,
         {{"selectCnt", 19},
          {"gameScore19", 16666},
          {"timeCount19", 300},
          {"gameScore4", 5000000},
          {"timeCount4", 1}}},
        {"the first score stays",
         {},
         {{7, 100, Complete}, {7, 60, Complete}},
         50000,
         {{"selectCnt", 19}, {"gameScore7", 50000}, {"timeCount7", 100}}},
        {"a stored score stays, with its seconds",
         {{"gameScore2", 50000}, {"timeCount2", 100}},
         {{2, 50, Complete}},
         50000,
         {{"selectCnt", 19}, {"gameScore2", 50000}, {"timeCount2", 100}}},
        {"every save stores an unfinished room's present seconds",
         {{"timeCount4", 3}},
         {{4, 297, Leave}, {3, 1, Complete}},
         5000000,
         {{"selectCnt", 19}, {"gameScore3", 5000000}, {"timeCount3", 1}, {"timeCount4", 300}}},
        {"a room is scored on all its seconds, not on those stored first",
         {{"timeCount4", 3}},
         {{4, 597, Complete}},
         8333,
         {{"selectCnt", 19}, {"gameScore4", 8333}, {"timeCount4", 600}}},
        {"no seconds give no score", {}, {{1, 0, Complete}}, 0, {{"selectCnt", 19}}},
        {"the count of open rooms only rises",
         {{"selectCnt", 3}},
         {{3, 0, Complete}, {1, 0, Complete}},
         0,
         {{"selectCnt", 4}}},
        {"the last room raises the count to 20", {}, {{19, 0, Complete}}, 0, {{"selectCnt", 20}}},
    };
    for (const auto& [rule, before, plays, scoreShown, after] : cases) {
        SCOPED_TRACE(rule);
        MemoryStore store;
        store.values = before;
        Progress progress(store, 19);
        for (const Play& visit : plays)
            play(progress, visit);
        EXPECT_EQ(progress.gameScore(plays.back().room), scoreShown);
        EXPECT_EQ(store.flushed, after);
    }
}

TEST(Progress, AnUnsoundValueCountsAsAbsent) {
    // Below zero, fractional, one past the int limit and far beyond it. The sum is worked out in
    // double, so it does not itself overflow.
    for (const double unsound : {-1.0, 2.5, largest + 1.0, 1e300}) {
        SCOPED_TRACE(unsound);
        MemoryStore store;
        store.values = {{"selectCnt", unsound}, {"gameScore1", unsound}, {"timeCount1", unsound}};
        Progress progress(store, 19);
        play(progress, {1, 100, Complete});
        // The same as from an empty store: the count starts at 19, and 5,000,000 / 100 gives the
        // score.
        EXPECT_EQ(store.flushed,
                  (MemoryStore::Values{{"selectCnt", 19}, {"gameScore1", 50000}, {"timeCount1", 100}}));
    }
}

TEST(Progress, ClocksAndTotalsNeverOverflow) {
    MemoryStore store;
    store.values = {
        {"timeCount1", largest}, {"timeCount2", largest}, {"gameScore3", largest}, {"gameScore4", largest}};
    Progress progress(store, 19);
    // This clock is already at the limit and must stay there. Both totals come to 4294967294,
    // which needs more than a 32-bit int.
    progress.timerFunc(1);
    EXPECT_EQ(progress.overallTime(), 2LL * largest);
    EXPECT_EQ(progress.overallScore(), 2LL * largest);
}

TEST(Progress, ClockTextHasAtLeastTwoDigitsOnEachSide) {
    EXPECT_EQ(clockText(59), "00:59");
    // 6000 seconds are 100 minutes: the minutes grow to three digits and are not turned into
    // hours.
    EXPECT_EQ(clockText(6000), "100:00");
}

} // namespace
} // namespace tallowby::shell
