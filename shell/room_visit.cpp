/*
 * Runs the clock of one room visit and carries out its completion. `state_` decides whether the
 * clock may tick, while `scored_` and `saved_` let each half of the completion take effect once,
 * however often the room asks.
 */
#include "shell/room_visit.hpp"

namespace tallowby::shell {

using namespace std::chrono_literals;

RoomVisit::RoomVisit(const display::Clip& shell, int room, const RoomFacts& facts, Progress& progress,
                     AdRequests& ads, const chance::Chance& chance)
    : shell_(shell), holder_(shell["cont_mc"]), options_(shell["options"]), ophide_(shell["ophide"]), room_(room),
      facts_(facts), progress_(progress), ads_(ads), chance_(chance) {}

void RoomVisit::pause() {
    tId_.cancel();
    // Completed must survive a pause, or `resume()` would turn it into Stopped and start the clock
    // again.
    if (state_ != State::Completed)
        state_ = State::Paused;
}

void RoomVisit::resume() {
    if (state_ == State::Paused)
        state_ = State::Stopped;
    // This also covers a room that asked for its clock during a pause, when `run()` did nothing.
    if (asked_)
        run();
}

void RoomVisit::startClock() {
    asked_ = true;
    run();
}

void RoomVisit::run() {
    if (state_ != State::Stopped)
        return;
    state_ = State::Running;
    tId_ = holder_.every(1s, [this] { progress_.timerFunc(room_); });
}

void RoomVisit::stopClock() {
    tId_.cancel();
    state_ = State::Completed;
}

void RoomVisit::incFunc() {
    score();
    save();
}

void RoomVisit::scoreFunc() {
    score();
    if (facts_.savesWhenScored)
        save();
}

void RoomVisit::score() {
    if (scored_)
        return;
    scored_ = true;
    stopClock();
    progress_.scoreFunc(room_);
}

void RoomVisit::save() {
    // A fetched room saves as it is scored, and again as its completion asks: the second would hold nothing new.
    if (saved_)
        return;
    saved_ = true;
    progress_.incFunc(room_);
}

void RoomVisit::escapepage() {
    // Once the holder has gone, a late call must not pull the shell off another screen.
    if (holder_)
        shell_.goTo("escapepage");
}

} // namespace tallowby::shell
