#include "engine/bar.hpp"

#include <algorithm>

namespace tallowby::engine {

using display::numbered;

namespace {

constexpr display::Point parking{0.45, -428.6};
constexpr double dimAtStart = 0.58;
constexpr double dim = 0.5;
constexpr int lastPageTestedOnArrival = 3;

} // namespace

Bar::Bar(const Clip& room, const Variant& variant)
    : room_(room), clip_(room[variant.names.bar]), variant_(variant) {
    for (int index = 0; index < slots; ++index)
        places_.push_back(slot(index).position());
    room["next_inv"].onPress([this] { movenext_inv(); });
    room["prev_inv"].onPress([this] { moveprev_inv(); });
    setArrow("next_inv", variant.names.nextBlocker, false, dimAtStart);
    setArrow("prev_inv", variant.names.previousBlocker, false, dimAtStart);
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
    if (holds(number) || freed_.contains(number) || std::ssize(held_) == slots)
        return;
    held_.push_back(number);
    move_inv();
    retestNextArrow();
}

void Bar::freeobject(int number) {
    if (std::erase(held_, number) == 0)
        return;
    freed_.insert(number);
    object(number).hide();
    object(number).setGlow(std::nullopt);
    move_inv();
    retestNextArrow();
}

void Bar::setShown(int number, bool shown) {
    if (holds(number))
        object(number).setVisible(shown);
}

void Bar::highlight(int number) {
    fillnull();
    object(number).setGlow(variant_.objectGlow);
    litSlotOf_ = number;
    move_inv();
}

void Bar::fillnull() {
    clearGlowsBut(0);
}

void Bar::clearGlowsBut(int number) {
    for (const int other : held_)
        if (other != number)
            object(other).setGlow(std::nullopt);
    litSlotOf_ = 0;
    move_inv();
}

void Bar::move_inv() {
    for (int index = 0; index < slots; ++index) {
        const int shifted = index - page_ * slotsPerPage;
        const display::Point place = shifted < 0 ? parking : places_[shifted];
        const bool taken = index < std::ssize(held_);
        slot(index).moveTo(place);
        slot(index).setGlow(taken && held_[index] == litSlotOf_ ? std::optional(variant_.slotGlow) : std::nullopt);
        if (taken)
            object(held_[index]).moveTo(place);
    }
}

void Bar::movenext_inv() {
    page_ = std::min(page_ + 1, variant_.paging.lastPage);
    move_inv();
    setArrow("prev_inv", variant_.names.previousBlocker, true, dim);
    if (page_ <= lastPageTestedOnArrival)
        checkout(page_ > 1 ? variant_.paging.dimOnArrival : dim);
}

void Bar::moveprev_inv() {
    page_ = std::max(page_ - 1, 0);
    move_inv();
    setArrow("prev_inv", variant_.names.previousBlocker, page_ > 0, dim);
    if (page_ <= lastPageTestedOnArrival)
        checkout(dim);
}

void Bar::retestNextArrow() {
    // An arrow that is dim already keeps its shade.
    const double alpha = room_["next_inv"].pose().alpha;
    if (page_ <= variant_.paging.lastRetestedPage)
        checkout(alpha < 1 ? alpha : dim);
}

void Bar::checkout(double dimAlpha) {
    const int shownSoFar = (page_ + 1) * slotsPerPage;
    setArrow("next_inv", variant_.names.nextBlocker, std::ssize(held_) > shownSoFar, dimAlpha);
}

void Bar::setArrow(const char* arrow, const std::string& blocker, bool lit, double dimAlpha) const {
    room_[arrow].setAlpha(lit ? 1 : dimAlpha);
    room_[blocker].setVisible(!lit);
}

} // namespace tallowby::engine
