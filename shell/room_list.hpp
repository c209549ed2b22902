// The rooms that the game offers, numbered from 1 without a gap, and the ways in which the shell treats them apart.
#pragma once

#include <vector>

namespace tallowby::shell {

struct RoomFacts {
    bool fetched = false;         ///< Downloaded, where the others are built in.
    bool savesWhenScored = false; ///< Saves as it is scored, as well as when its completion asks to.
};

class RoomList {
public:
    RoomList() = default;
    explicit RoomList(std::vector<RoomFacts> rooms) : rooms_(std::move(rooms)) {}

    int count() const { return static_cast<int>(rooms_.size()); }
    /// Of a room from 1 to `count()`.
    const RoomFacts& operator[](int room) const { return rooms_.at(static_cast<std::size_t>(room - 1)); }

private:
    std::vector<RoomFacts> rooms_;
};

} // namespace tallowby::shell
