/*
 * Keeps the taken objects in a row of slots and pages through them by moving clips. The array
 * onSlot_ is the source of truth: adding and freeing change it, then compact closes any gap,
 * gather rebuilds held_ from it and layOut moves the clips to match. The lighting of the next
 * arrow comes from the variant's table of tests, whose results are also remembered in records_ for
 * the page turns.
 */
#include "engine/bar.hpp"

#include <algorithm>
#include <span>

namespace tallowby::engine {

using display::numbered;

namespace {

constexpr display::Point parking{0.45, -428.6};

} // namespace

Bar::Bar(const Clip& room, const Variant& variant)
    : room_(room), clip_(room[variant.names.bar]), variant_(variant) {
    // Read before anything is moved, because layOut later places the slots by these positions,
    // whatever page is showing.
    for (int index = 0; index < slots; ++index)
        places_.push_back(slot(index).position());
    room["next_inv"].onPress([this] { pageForward(); });
    room["prev_inv"].onPress([this] { pageBack(); });
    if (const auto shade = variant.paging.startShade) {
        setNext(false, *shade);
        setArrow("prev_inv", variant.names.previousBlocker, false, *shade);
    }
}

Clip Bar::slot(int index) const {
    return clip_[numbered("pos", index + 1)];
}

Clip Bar::object(int number) const {
    return clip_[numbered(variant_.names.object, number)];
}

Clip Bar::look(int number) const {
    return variant_.names.look.empty() ? object(number) : object(number)[numbered(variant_.names.look, number)];
}

bool Bar::holds(int number) const {
    return std::ranges::count(held_, number) > 0;
}

void Bar::addstorage(int number) {
    if (holds(number) || freed_.contains(number))
        return;
    // Slots past the last page would hold the object where no page shows it.
    const auto reachable =
        std::span(onSlot_).first(static_cast<std::size_t>(variant_.paging.lastPage + 1) * slotsPerPage);
    const auto empty = std::ranges::find(reachable, 0);
    if (empty == reachable.end())
        throw display::ContentError("the bar has no slot on its pages for object " + std::to_string(number));
    *empty = number;
    gather();
    compact();
}

void Bar::freeobject(int number) {
    const auto onSlot = std::ranges::find(onSlot_, number);
    if (onSlot == onSlot_.end())
        return;
    *onSlot = 0;
    freed_.insert(number);
    object(number).hide();
    object(number).setGlow(std::nullopt);
    compact();
}

void Bar::gather() {
    held_.clear();
    std::ranges::copy_if(onSlot_, std::back_inserter(held_), [](int number) { return number != 0; });
}

void Bar::setShown(int number, bool shown) {
    if (holds(number))
        object(number).setVisible(shown);
}

void Bar::highlight(int number) {
    clearGlows();
    object(number).setGlow(variant_.objectGlow);
    litSlotOf_ = number;
    layOut();
}

void Bar::clearGlows() {
    clearGlowsBut(0);
}

// The spared object keeps its own glow, but its slot loses the light like the others. No object
// has number 0, so passing 0 spares none.
void Bar::clearGlowsBut(int number) {
    for (const int other : held_)
        if (other != number)
            object(other).setGlow(std::nullopt);
    litSlotOf_ = 0;
    layOut();
}

void Bar::layOut() {
    for (int index = 0; index < slots; ++index) {
        // On page 1 the slot with index 7 goes to the place of index 2, while index 3 would come
        // to -2 and is parked out of the way.
        const int shifted = index - page_ * slotsPerPage;
        const display::Point place = shifted < 0 ? parking : places_[shifted];
        const int number = onSlot_[index];
        slot(index).moveTo(place);
        slot(index).setGlow(number != 0 && number == litSlotOf_ ? std::optional(variant_.slotGlow) : std::nullopt);
        if (number != 0)
            object(number).moveTo(place);
    }
}

void Bar::compact() {
    // The tests run before the swap, so they see the row as the last pass left it. If the first of
    // six objects is freed, five swaps carry the gap to slot 6, and the sixth pass is the first to
    // test slot 6 as empty. Further passes swap only empty slots, but still run the tests.
    for (int pass = 0; pass < slots; ++pass) {
        const auto gap = std::ranges::find(onSlot_, 0);
        if (gap == onSlot_.end() || gap + 1 == onSlot_.end())
            continue;
        run(variant_.paging.compaction);
        std::swap(*gap, *(gap + 1));
    }
    gather();
    layOut();
}

// Tests run in order without stopping at a match, so a later one can override the arrow, and can
// read a record that an earlier one has just written. Record numbers start at 1, and 0 means none;
// a test that expects a recorded value but names no record never passes.
void Bar::run(const std::vector<ArrowTest>& tests) {
    for (const ArrowTest& test : tests) {
        bool* record = test.record > 0 ? &records_.at(static_cast<std::size_t>(test.record - 1)) : nullptr;
        if ((test.page && *test.page != page_) || isHeld(test.slot) != test.held ||
            (test.recorded && (!record || *record != *test.recorded)))
            continue;
        if (record)
            *record = test.lights;
        setNext(test.lights);
    }
}

void Bar::pageForward() {
    const Paging& paging = variant_.paging;
    const bool onLastPage = page_ == paging.lastPage;
    page_ = std::min(page_ + 1, paging.lastPage);
    if (paging.steps == Paging::LightsAndRecounts) {
        layOut();
        setPrevious(true);
        run(paging.recount);
        return;
    }
    if (!onLastPage || paging.recountsOnLastPage)
        run(paging.recount);
    // Overrides whatever the recount did to the arrow. Page 1 ends at slot 10, so its arrow
    // follows the record for slot 11; page 3 has no record and looks at slot 21 directly.
    if (page_ == 1)
        setNext(records_[1]);
    else if (page_ == 2)
        setNext(records_[2], 0.58);
    else if (page_ == 3)
        setNext(isHeld(21), 0.58);
    if (page_ <= 3)
        setPrevious(true);
    layOut();
}

void Bar::pageBack() {
    const Paging& paging = variant_.paging;
    if (page_ == 0)
        return;
    if (paging.steps == Paging::LightsAndRecounts) {
        --page_;
        layOut();
        setPrevious(page_ > 0);
        run(paging.recount);
        return;
    }
    // Here the recount still sees the page being left, unlike in the branch above. Going from page
    // 2 to 1 then reads records_[1], for slot 11, and keeps the previous arrow lit.
    run(paging.recount);
    if (page_ <= 3) {
        setNext(records_.at(static_cast<std::size_t>(page_ - 1)));
        setPrevious(page_ > 1);
    }
    --page_;
    layOut();
}

void Bar::setNext(bool lit, double dimAlpha) const {
    setArrow("next_inv", variant_.names.nextBlocker, lit, dimAlpha);
}

void Bar::setPrevious(bool lit) const {
    setArrow("prev_inv", variant_.names.previousBlocker, lit, 0.5);
}

void Bar::setArrow(const char* arrow, const std::string& blocker, bool lit, double dimAlpha) const {
    room_[arrow].setAlpha(lit ? 1 : dimAlpha);
    room_[blocker].setVisible(!lit);
}

} // namespace tallowby::engine
