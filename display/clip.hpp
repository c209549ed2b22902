// A handle to one instance in the display tree.
#pragma once

#include "display/library.hpp"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallowby::display {

struct Node;
class Clip;
struct DrawItem;

using Time = std::chrono::microseconds;
using Handler = std::function<void()>;
/// Gives behaviour to the root of a library and to each of its clips that has a class, as they are created.
using Binder = std::function<void(const Clip&)>;

inline constexpr Time frameTime{1'000'000 / 30};

enum class Event { Down, Up, Move, Click, Over, Out };

/// A white halo around everything that a clip shows.
struct Glow {
    double blur = 5;
    double strength = 4;
    int quality = 4; ///< How many times it is blurred: the more, the smoother.

    bool operator==(const Glow&) const = default;
};

/// The values that a tween moves to. It leaves alone whatever is not given.
struct Tween {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scaleX;
    std::optional<double> scaleY;
    std::optional<double> rotation;
    std::optional<double> alpha;

    static Tween to(Point p) { return {.x = p.x, .y = p.y}; }
    static Tween scale(double factor) { return {.scaleX = factor, .scaleY = factor}; }
};

/// A handle to a delay or a repeating call. Dropping the handle does not cancel it.
class Timer {
public:
    Timer() = default;
    explicit Timer(std::weak_ptr<bool> live) : live_(std::move(live)) {}

    /// Does nothing when the timer has already ended, or never began.
    void cancel() const;

private:
    std::weak_ptr<bool> live_;
};

/// Copy it freely and keep it as long as you like: it does not keep the instance alive. Once the instance has left
/// the stage the handle is empty, which tests false, reads as defaults and ignores every command. So a handler
/// may remove its own clip, its view or its room and carry on.
///
/// Handlers, scripts, timers and tweens belong to the clip they were given to, and end with it.
class Clip {
public:
    Clip() = default;
    explicit Clip(const std::shared_ptr<Node>& node) : node_(node) {}

    explicit operator bool() const { return node() != nullptr; }
    bool operator==(const Clip& other) const { return node() == other.node(); }

    // The tree.

    std::string name() const;
    std::string className() const;
    /// The dotted names from the top of the stage down to this instance.
    std::string path() const;
    Clip parent() const;
    /// The instances on the current frame, from the bottom up.
    std::vector<Clip> children() const;
    /// A required instance, by its dotted path from here. Throws ContentError when it is missing.
    Clip operator[](std::string_view path) const;
    /// An optional instance: an empty handle when it is missing.
    Clip find(std::string_view path) const;
    /// Puts the library's root clip on top of this one's children, where it stays on every frame.
    Clip add(std::shared_ptr<const Library> library, Binder binder = {}, std::string name = {}) const;
    void remove() const;
    void raiseToTop() const;

    /// Makes an object that lives as long as this clip, so that the clip's handlers may refer to it.
    template <class State, class... Args>
    State& own(Args&&... args) const {
        auto state = std::make_shared<State>(std::forward<Args>(args)...);
        keepAlive(state);
        return *state;
    }

    // Frames. A clip rests on its frame until it is told to play. A frame that it lacks is a ContentError.

    int frame() const;
    int frameCount() const;
    /// The current frame's label, or an empty text.
    std::string label() const;
    /// The frame with this label, or 0.
    int frameOf(std::string_view label) const;
    /// Shows a frame and rests there. Its script runs inside this call, unless the frame was showing already.
    void goTo(int frame) const;
    void goTo(std::string_view label) const;
    /// Like `goTo`, but even on the same frame the script runs, and all is fresh that is not on every frame.
    void showAfresh(std::string_view label) const;
    /// Shows a frame and plays on, until a script or one of the content's stops ends it, or the last frame.
    void playFrom(int frame) const;
    void stop() const;
    /// Adds a script that runs whenever the frame is shown, after the scripts of the children that enter with it.
    void onFrame(int frame, Handler script) const;

    // Looks.

    bool visible() const;
    void setVisible(bool visible) const;
    void show() const { setVisible(true); }
    void hide() const { setVisible(false); }
    Pose pose() const;
    Point position() const { return {pose().x, pose().y}; }
    void moveTo(Point position) const;
    void setScale(double x, double y) const;
    void setRotation(double degrees) const;
    void setAlpha(double alpha) const;
    std::optional<Glow> glow() const;
    void setGlow(std::optional<Glow> glow) const;
    std::string text() const;
    void setText(std::string text) const;

    // Geometry.

    /// The upright box around its shape, on the stage.
    Rect bounds() const;
    /// The upright box around what it shows, on the stage: unlike its shape, never its hit boxes.
    Rect drawnBounds() const;
    bool overlaps(const Clip& other) const { return bounds().overlaps(other.bounds()); }
    /// Whether it and all its parents are visible, and its shape reaches onto the stage.
    bool inSight() const;
    /// The pointer's position in this clip's own coordinates.
    Point pointer() const;

    // Input. A clip takes input while it has a handler; the content can also make it a blocker.

    /// One handler an event: a new one replaces whatever the clip had for that event, so a script may run many
    /// times, and a control wired again does only what it was wired to do last.
    void on(Event event, Handler handler) const;
    void off(Event event) const;
    /// Listens to the pointer anywhere on the screen: Down, Move and Up.
    void onScreen(Event event, Handler handler) const;
    void offScreen(Event event) const;
    void setHandCursor(bool hand) const;
    /// Wires a control: the handler, and the hand cursor with it.
    void onPress(Handler handler) const;
    void onClick(Handler handler) const;
    /// Takes away every handler on the instance, and the hand cursor.
    void disarm() const;
    /// Holds the clip's origin under the pointer and sends it every Move, until `stopDrag` or the Up.
    void startDrag() const;
    void stopDrag() const;

    // Time.

    Timer after(Time delay, Handler handler) const;
    Timer every(Time period, Handler handler) const;
    Timer everyFrame(Handler handler) const { return every(frameTime, std::move(handler)); }
    /// Eases out to the target. It takes its properties over from any running tween; one that is left with none
    /// ends without calling its `done`.
    void tween(const Tween& target, Time duration, Handler done = {}) const;
    /// Goes to the target and back without end, pausing after each way.
    void yoyo(const Tween& target, Time duration, Time pause) const;

private:
    friend std::vector<DrawItem> sketch(const Clip& clip, std::string_view label);

    Node* node() const;
    void keepAlive(std::shared_ptr<void> state) const;

    std::weak_ptr<Node> node_;
};

/// A member of a numbered family of instances: `numbered("hit", 3)` is "hit3".
std::string numbered(std::string_view prefix, int number);
/// The number that follows the prefix in a name, or nothing when the name is not of that family.
std::optional<int> numberIn(std::string_view name, std::string_view prefix);

} // namespace tallowby::display
