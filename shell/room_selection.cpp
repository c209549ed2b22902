/*
 * Slides a strip of room buttons a page at a time and reports a tap on an open room. The
 * constructor places the strip and wires everything once; from then on `page_` alone decides where
 * the strip goes and which arrows show.
 */
#include "shell/room_selection.hpp"

#include "shell/progress.hpp"

#include <algorithm>
#include <array>

namespace tallowby::shell {

using namespace std::chrono_literals;
using display::Clip;

namespace {

constexpr int roomsPerPage = 4;
constexpr std::array<double, 5> pageX{60, -1000, -2000, -3000, -4000};
constexpr int lastPage = pageX.size() - 1;
constexpr int openLook = 2;

display::Point positionOf(int page) {
    return {pageX.at(static_cast<std::size_t>(page)), -24.9};
}

} // namespace

RoomSelection::RoomSelection(const Clip& screen, int lev, int selectCnt,
                             const std::function<void(int)>& levelSelected)
    : strip_(screen["coml.comlevel"]), nextlevel_(screen["nextlevel"]), prevlevel_(screen["prevlevel"]),
      page_((lev - 1) / roomsPerPage) {
    // Room 4 gives (4 - 1) / 4 = page 0, and room 18 gives page 4, the last that `positionOf`
    // accepts.
    strip_.moveTo(positionOf(page_));
    showArrows();
    nextlevel_.onPress([this] { slideBy(-1); });
    prevlevel_.onPress([this] { slideBy(+1); });

    for (int room = 1; room <= selectCnt; ++room) {
        const Clip button = strip_.find(display::numbered("levl", room));
        button.goTo(openLook);
        // The callback is captured by copy, since the reference may end with the constructor.
        button.onPress([levelSelected, room] { levelSelected(room); });
    }
}

// An arrow that would lead off the strip is hidden, so the page stays in range.
void RoomSelection::slideBy(int pages) {
    // Dropping presses during a slide keeps two tweens from overlapping.
    if (sliding_)
        return;
    sliding_ = true;
    page_ += pages;
    showArrows();
    strip_.tween(display::Tween::to(positionOf(page_)), 1s, [this] { sliding_ = false; });
}

void RoomSelection::showArrows() const {
    nextlevel_.setVisible(page_ > 0);
    prevlevel_.setVisible(page_ < lastPage);
}

} // namespace tallowby::shell
