// The inventory bar: 30 slots, shown five at a time, that hold the objects in the order of their taking, with no
// gap.
#pragma once

#include "engine/variant.hpp"

#include <array>
#include <set>

namespace tallowby::engine {

class Bar {
public:
    static constexpr int slots = 30;
    static constexpr int slotsPerPage = 5;

    /// Wires the page arrows. The bar must stay where it is for as long as the room's clip lives.
    Bar(const Clip& room, const Variant& variant);
    Bar(const Bar&) = delete;
    Bar& operator=(const Bar&) = delete;

    Clip object(int number) const;
    /// The clip whose frame is the object's look, whether or not the object is in the bar.
    Clip look(int number) const;
    const std::vector<int>& held() const { return held_; }
    int page() const { return page_; }
    bool holds(int number) const;

    /// Puts the object on the first free slot, unless it is in the bar or has been freed. A room that holds more
    /// objects at once than its pages show is a content error.
    void addstorage(int number);
    /// Removes the object for good. Does nothing for one that is not in the bar.
    void freeobject(int number);
    /// Hides an object that keeps its slot, or shows it again. A freed object stays hidden.
    void setShown(int number, bool shown);

    /// Puts the glow on this object and its slot, and on no other.
    void highlight(int number);
    /// Clears every glow.
    void clearGlows();
    void clearGlowsBut(int number);

private:
    Clip slot(int index) const;
    bool isHeld(int slot) const { return onSlot_.at(static_cast<std::size_t>(slot - 1)) != 0; }
    void gather();
    /// Brings every slot and object to its place on the current page.
    void layOut();
    /// Closes the gap that a freed object left, one slot a pass, testing the next arrow in each pass.
    void compact();
    void run(const std::vector<ArrowTest>& tests);
    void pageForward();
    void pageBack();
    void setArrow(const char* arrow, const std::string& blocker, bool lit, double dimAlpha = 0.5) const;
    void setNext(bool lit, double dimAlpha = 0.5) const;
    void setPrevious(bool lit) const;

    Clip room_;
    Clip clip_;
    const Variant& variant_;
    std::vector<display::Point> places_; ///< Where the content put each slot.
    std::array<int, slots> onSlot_{};    ///< The object on each slot, or 0.
    std::vector<int> held_;              ///< The same, without the empty slots.
    std::set<int> freed_;
    std::array<bool, 3> records_{}; ///< Whether slot 6, 11 and 16 held an object when the arrow tests last looked.
    int page_ = 0;
    int litSlotOf_ = 0; ///< The object whose slot glows.
};

} // namespace tallowby::engine
