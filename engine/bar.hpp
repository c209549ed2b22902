// The inventory bar: 30 slots, shown five at a time, that hold the objects in the order of their taking, with no
// gap.
#pragma once

#include "engine/variant.hpp"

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
    bool holds(int number) const;

    /// Puts the object on the first free slot, unless it is in the bar or has been freed.
    void addstorage(int number);
    /// Removes the object for good. Does nothing for one that is not in the bar.
    void freeobject(int number);
    /// Hides an object that keeps its slot, or shows it again. A freed object stays hidden.
    void setShown(int number, bool shown);

    /// Puts the glow on this object and its slot, and on no other.
    void highlight(int number);
    /// Clears every glow.
    void fillnull();
    void clearGlowsBut(int number);

private:
    Clip slot(int index) const;
    /// Brings every slot and object to its place on the current page.
    void move_inv();
    void movenext_inv();
    void moveprev_inv();
    /// Lights the next arrow if the following page holds anything, and otherwise dims it to this alpha.
    void checkout(double dimAlpha);
    void retestNextArrow();
    void setArrow(const char* arrow, const std::string& blocker, bool lit, double dimAlpha) const;

    Clip room_;
    Clip clip_;
    const Variant& variant_;
    std::vector<display::Point> places_; ///< Where the content put each slot.
    std::vector<int> held_;
    std::set<int> freed_;
    int page_ = 0;
    int litSlotOf_ = 0; ///< The object whose slot glows.
};

} // namespace tallowby::engine
