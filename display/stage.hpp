// The display tree with its pointer and its clock. It needs no window: input and time are handed to it.
#pragma once

#include "display/clip.hpp"
#include "display/clock.hpp"
#include "display/draw_list.hpp"
#include "display/pointer.hpp"

namespace tallowby::display {

class Stage {
public:
    Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    /// An empty, unnamed clip to which content is added.
    Clip root() const { return Clip(root_); }
    Pointer& pointer() { return pointer_; }
    const Pointer& pointer() const { return pointer_; }
    Clock& clock() { return clock_; }
    DrawList drawList() const { return flatten(*root_); }

    /// Lets time pass, and then releases the clips that have left. Never call it from a handler.
    void advance(Time elapsed);

    /// Keeps a clip that has left until the next `advance`, since one of its handlers may still be running.
    void retire(std::shared_ptr<Node> node) { retired_.push_back(std::move(node)); }

private:
    std::shared_ptr<Node> root_;
    Pointer pointer_;
    Clock clock_;
    std::vector<std::shared_ptr<Node>> retired_;
};

} // namespace tallowby::display
