// One visit of one room: the shell as that room sees it, and the room's clock.
#pragma once

#include "shell/ad_requests.hpp"
#include "shell/progress.hpp"
#include "shell/room_host.hpp"
#include "shell/room_list.hpp"

namespace tallowby::shell {

/// There is one clock at most. It never runs while the visit is paused, after the room is completed, or once the
/// room host has been left.
class RoomVisit final : public RoomHost {
public:
    /// `shell` must be showing the room host.
    RoomVisit(const display::Clip& shell, int room, const RoomFacts& facts, Progress& progress, AdRequests& ads,
              const chance::Chance& chance);

    void pause();
    /// Starts the clock again, if the room has started it: a room that has not arrived yet counts no time.
    void resume();

    void coverOptions(bool covered) override { ophide_.setVisible(covered); }
    void hideOptions() override { options_.hide(); }
    void startClock() override;
    /// A room stops its clock only when it is completed, so this is for good.
    void stopClock() override;
    /// The two halves of a completion, in either order: the first of them scores, and the save that follows holds
    /// the score with its seconds, so that no moment of it can lose one and keep the other.
    void incFunc() override;
    void scoreFunc() override;
    void interAdFun() override { ads_.interAdFun(); }
    void escapepage() override;
    const chance::Chance& chance() override { return chance_; }

private:
    enum class State { Stopped, Running, Paused, Completed };

    void run();
    void score();
    void save();

    display::Clip shell_;
    display::Clip holder_;
    display::Clip options_;
    display::Clip ophide_;
    int room_;
    RoomFacts facts_;
    Progress& progress_;
    AdRequests& ads_;
    const chance::Chance& chance_;
    State state_ = State::Stopped;
    bool asked_ = false; ///< The room has started its clock.
    bool scored_ = false;
    bool saved_ = false;
    display::Timer tId_; ///< The clock's tick.
};

} // namespace tallowby::shell
