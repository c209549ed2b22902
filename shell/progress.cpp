/*
 * Keeps each room's seconds and score in memory and in the store. `timerFunc` counts the seconds,
 * `scoreFunc` turns them into a score, and `incFunc` raises the room count and saves. A room's
 * first stored score is final, and later saves bring the record back to it.
 */
#include "shell/progress.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tallowby::shell {

namespace {

constexpr int largest = std::numeric_limits<std::int32_t>::max();
constexpr int scoreForOneSecond = 5'000'000;

constexpr char selectCntKey[] = "selectCnt";

std::string scoreKey(int room) {
    return "gameScore" + std::to_string(room);
}

std::string secondsKey(int room) {
    return "timeCount" + std::to_string(room);
}

std::string twoDigits(std::int64_t number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

} // namespace

Progress::Progress(platform::Store& sharedObj, int rooms)
    : store_(sharedObj), selectCnt_(stored(selectCntKey).value_or(rooms)),
      records_(static_cast<std::size_t>(rooms)) {
    reload();
}

std::int64_t Progress::overallTime() const {
    std::int64_t sum = 0;
    for (const Record& room : records_)
        sum += room.timeCount;
    return sum;
}

std::int64_t Progress::overallScore() const {
    std::int64_t sum = 0;
    for (const Record& room : records_)
        sum += room.gameScore;
    return sum;
}

void Progress::timerFunc(int room) {
    // Stops at the largest value that `stored` accepts, which also keeps the int from overflowing.
    if (int& seconds = record(room).timeCount; seconds < largest)
        ++seconds;
}

void Progress::scoreFunc(int room) {
    auto& [seconds, score] = record(room);
    // 120 seconds score 41666. No time gives 0 rather than a division by zero, and past 5,000,000
    // seconds the division itself gives 0.
    score = seconds == 0 ? 0 : scoreForOneSecond / seconds;
    if (score > 0 && !stored(scoreKey(room))) {
        store_.set(scoreKey(room), score);
        store_.set(secondsKey(room), seconds);
    }
}

void Progress::incFunc(int lev) {
    if (selectCnt_ <= roomCount()) {
        // Finishing an earlier room again can't lower the count: at 7, room 3 leaves it at 7.
        selectCnt_ = std::max(selectCnt_, lev + 1);
        store_.set(selectCntKey, selectCnt_);
    }
    for (int room = 1; room <= roomCount(); ++room)
        saveRoom(room);
    store_.flush();
}

void Progress::saveRoom(int room) {
    auto& [seconds, score] = record(room);
    // A replay's time and score give way to the stored ones here; a room without a stored score
    // saves its time so far.
    if (const auto finalScore = stored(scoreKey(room))) {
        score = *finalScore;
        seconds = stored(secondsKey(room)).value_or(seconds);
    }
    if (seconds > 0)
        store_.set(secondsKey(room), seconds);
}

void Progress::reload() {
    for (int room = 1; room <= roomCount(); ++room) {
        auto& [seconds, score] = record(room);
        score = stored(scoreKey(room)).value_or(score);
        seconds = stored(secondsKey(room)).value_or(seconds);
    }
}

std::optional<int> Progress::stored(const std::string& key) const {
    const auto value = store_.find(key);
    // Checked before the cast, because converting a double outside int's range is undefined. A NaN
    // fails the comparisons too.
    const bool sound = value && *value >= 0 && *value <= largest && *value == std::floor(*value);
    return sound ? std::optional(static_cast<int>(*value)) : std::nullopt;
}

std::string clockText(std::int64_t seconds) {
    // Minutes run on past an hour: 3725 seconds give 62:05.
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

} // namespace tallowby::shell
