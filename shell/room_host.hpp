// All that the shell and a room know of each other.
#pragma once

#include "chance/shuffle.hpp"
#include "display/clip.hpp"
#include "display/draw_list.hpp"

#include <map>

namespace tallowby::shell {

/// What a room may ask of the shell. Each call acts for that room's own number. It outlives the room.
class RoomHost {
public:
    virtual ~RoomHost() = default;

    /// Shows or hides `ophide`, the cover over the options button.
    virtual void coverOptions(bool covered) = 0;
    /// Hides the options button for the rest of the visit.
    virtual void hideOptions() = 0;
    virtual void startClock() = 0;
    virtual void stopClock() = 0;
    /// Saves the progress. A completion asks for this and for scoreFunc, in whichever order its room has.
    virtual void incFunc() = 0;
    /// Stops the clock and works out the score.
    virtual void scoreFunc() = 0;
    /// Asks for an interstitial.
    virtual void interAdFun() = 0;
    /// Moves on to the room-completed screen, which takes the room away.
    virtual void escapepage() = 0;
    virtual const chance::Chance& chance() = 0;
};

/// A room's state as the driver reports it.
struct RoomStatus {
    std::string view;
    std::vector<int> bar; ///< Object numbers in slot order.
    int selected = 0;
    int panel = 0;
    std::vector<std::string> flags;
    std::vector<std::string> solving; ///< The puzzles solved whose last steps are still to come, by path.
};

class RunningRoom {
public:
    virtual ~RunningRoom() = default;
    virtual RoomStatus status() const = 0;
    /// The pictures that each of the views one tap away may bring, the likeliest view first, so that they can be
    /// made ready.
    virtual std::vector<display::DrawList> lookAhead() const { return {}; }
};

/// Adds a new room, made of this content, to the holder. The room lives as long as its clip.
using RoomFactory = std::function<std::weak_ptr<RunningRoom>(
    const display::Clip& holder, std::shared_ptr<const display::Library> content, RoomHost& host)>;
/// The built-in rooms, by number.
using RoomRegistry = std::map<int, RoomFactory>;

} // namespace tallowby::shell
