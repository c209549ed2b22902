// Each room's seconds and score, how many rooms are open, and the rules by which they are stored.
#pragma once

#include "platform/store.hpp"

#include <cstdint>
#include <vector>

namespace tallowby::shell {

inline constexpr char storeName[] = "Tallowby";

/// A room's first stored score is final, and so are the seconds that go with it. Until then its seconds are stored
/// as they stand. Rooms are numbered from 1.
class Progress {
public:
    /// Loads what is stored of rooms 1 to `rooms`. Anything but a whole number from 0 to the largest `int` counts
    /// as absent.
    Progress(platform::Store& sharedObj, int rooms);

    /// Rooms 1 up to this number are open. It may exceed the number of rooms.
    int selectCnt() const { return selectCnt_; }
    /// The whole seconds spent in the room, over all visits.
    int timeCount(int room) const { return record(room).timeCount; }
    int gameScore(int room) const { return record(room).gameScore; }
    std::int64_t overallTime() const;
    std::int64_t overallScore() const;

    /// Counts one second.
    void timerFunc(int room);
    /// Works out the room's score from its seconds. A first score is set in the store with those seconds, and goes
    /// with the next save: a completion scores first and saves after, so that its one save holds all of it.
    void scoreFunc(int room);
    /// Saves: opens the room after `lev`, stores the seconds that are not final, and takes back all that is.
    void incFunc(int lev);
    /// Takes back every stored score and all stored seconds.
    void reload();

private:
    struct Record {
        int timeCount = 0;
        int gameScore = 0;
    };

    Record& record(int room) { return records_.at(static_cast<std::size_t>(room - 1)); }
    const Record& record(int room) const { return records_.at(static_cast<std::size_t>(room - 1)); }
    int roomCount() const { return static_cast<int>(records_.size()); }
    std::optional<int> stored(const std::string& key) const;
    void saveRoom(int room);

    platform::Store& store_;
    int selectCnt_;
    std::vector<Record> records_;
};

/// Minutes and seconds, each of at least two digits: "62:05".
std::string clockText(std::int64_t seconds);

} // namespace tallowby::shell
