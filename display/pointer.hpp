// The one finger or mouse pointer: finds what lies under it and delivers its events.
#pragma once

#include "display/clip.hpp"

namespace tallowby::display {

class Pointer {
public:
    explicit Pointer(Node& root) : root_(root) {}

    void down(Point at);
    void move(Point at);
    void up(Point at);
    /// The finger has lifted, or the mouse has left the window.
    void leave();

    Point position() const { return position_; }
    bool overHandCursor() const;

    /// The topmost instance that takes input at a point of the stage.
    Clip target(Point at) const;
    /// A point, in whole units, at which a press goes to this instance or rises to it.
    std::optional<Point> reach(const Clip& clip) const;
    /// Every instance that answers a press or a click, whether or not a finger can reach it now.
    std::vector<Clip> controls() const;

    void addScreenListener(Node& owner);
    void startDrag(Node& node);
    void stopDrag(const Node& node);

private:
    using Chain = std::vector<std::weak_ptr<Node>>;

    Chain arriveAt(Point at);
    void hover(Chain chain);
    void followDrag() const;
    void tellScreen(Event event);

    Node& root_;
    Point position_;
    bool pressed_ = false;
    Clip pressedOn_;
    Chain hovered_;
    std::weak_ptr<Node> dragged_;
    std::vector<std::weak_ptr<Node>> screenListeners_;
};

} // namespace tallowby::display
