// The three things that a room's tables are made of: flags, conditions and steps.
#pragma once

#include "display/clip.hpp"

#include <concepts>

namespace tallowby::engine {

using display::Clip;
using display::Time;
using namespace std::chrono_literals;

class Room;

/// One fact of a room's progress. A flag without a name is "none": setting it does nothing.
struct Flag {
    std::string name;
};

/// A numbered family of flags: `use(3)` is the flag "use3".
struct Family {
    const char* prefix;

    Flag operator()(int number) const { return {display::numbered(prefix, number)}; }
};

inline constexpr Family th{"th"};     ///< The object has been taken.
inline constexpr Family use{"use"};   ///< The use rule has been carried out.
inline constexpr Family open{"open"}; ///< The puzzle or lock is solved.
inline constexpr Family fr{"fr"};     ///< The object has been freed.
inline constexpr Family cl{"cl"};     ///< The clue has been seen.
inline constexpr Family pv{"pv"};     ///< The prop has been opened.
inline constexpr Family temp{"temp"}; ///< The object has been taken, in the rooms that name it so.

/// Where a step runs: in a room, on behalf of a clip. For view scripts, rules and panels that clip is the room's
/// own. A handler of that clip, or of any other in the room, may keep a copy.
struct Scene {
    Room& room;
    Clip self;

    /// "a.b" is an instance that `self` must hold, and "?a.b" one that it may. "/a.b" starts from the room, and is
    /// optional too, because the view may have changed. "" is `self`.
    Clip operator[](std::string_view path) const;
};

/// Something to do. It is also the behaviour of a class of clips, in which case it runs as each one is created.
class Step {
public:
    Step() = default;
    template <std::invocable<const Scene&> Action>
    requires(!std::same_as<Action, Step>) Step(Action action) : action_(std::move(action)) {}
    /// The steps one after another.
    Step(std::initializer_list<Step> steps);
    explicit Step(std::vector<Step> steps);

    void operator()(const Scene& scene) const;

private:
    std::function<void(const Scene&)> action_;
};

/// Something that holds or does not. A flag is one, and so is the default, which always holds.
class Condition {
public:
    Condition() = default;
    Condition(Flag flag);
    template <std::predicate<const Scene&> Test>
    requires(!std::same_as<Test, Condition>) Condition(Test test) : test_(std::move(test)) {}

    bool operator()(const Scene& scene) const { return !test_ || test_(scene); }

private:
    std::function<bool(const Scene&)> test_;
};

Condition operator&&(Condition one, Condition other);
Condition operator||(Condition one, Condition other);
Condition operator!(Condition condition);
Condition never();

} // namespace tallowby::engine
