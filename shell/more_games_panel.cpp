/*
 * Scrolls a list of links by one row for each arrow tap, and shows or hides the arrows near the
 * ends. Both arrows share `movePanVar_`, which drops the scroll of a tap made while the list is
 * still sliding.
 */
#include "shell/more_games_panel.hpp"

namespace tallowby::shell {

using namespace std::chrono_literals;
using display::Clip;

namespace {

constexpr int gameCount = 17;
constexpr double rowHeight = 162;
constexpr double closedY = 1500;

// The list moves only while its y is short of a limit. The arrow goes with a tap made beyond the last step.
constexpr double upLimit = -1000;
constexpr double lastStepUp = -900;
constexpr double downLimit = 1030;
constexpr double lastStepDown = 1000;

} // namespace

MoreGamesPanel::MoreGamesPanel(const Clip& panel, const Clip& shell, const Links& links)
    : list_(panel["clip_mc"]), upArrow_(panel["up_mc"]), downArrow_(panel["down_mc"]) {
    // The handlers hold `this`, so the object must stay at one address while its arrows can be
    // pressed.
    upArrow_.onPress([this] { upFun(); });
    downArrow_.onPress([this] { downFun(); });
    for (const Clip& arrow : {upArrow_, downArrow_})
        arrow.yoyo(display::Tween::scale(1.2), 500ms, 200ms);
    downArrow_.hide();

    // `links` is held by reference and must outlive these buttons.
    for (int game = 1; game <= gameCount; ++game)
        list_[display::numbered("link", game)].onPress([&links, game] { links.linkAddFun(game); });
    panel["close_mc"].onPress([shell] { shell["gamesPanel_mc"].tween({.y = closedY}, 700ms); });
}

void MoreGamesPanel::upFun() {
    const double y = list_.position().y;
    if (y > upLimit && !movePanVar_) {
        downArrow_.show();
        scrollBy(-rowHeight);
    }
    // `y` is from before this tap's scroll: a tap at -972 still moves the list, to -1134, and
    // hides the arrow too.
    if (y < lastStepUp) {
        downArrow_.show();
        upArrow_.hide();
    }
}

void MoreGamesPanel::downFun() {
    const double y = list_.position().y;
    if (y < downLimit && !movePanVar_) {
        upArrow_.show();
        scrollBy(rowHeight);
    }
    if (y > lastStepDown) {
        upArrow_.show();
        downArrow_.hide();
    }
}

void MoreGamesPanel::scrollBy(double distance) {
    // The target is reckoned from the present position, so a second scroll begun midway would
    // leave the list between rows.
    movePanVar_ = true;
    list_.tween({.y = list_.position().y + distance}, 500ms, [this] { movePanVar_ = false; });
}

} // namespace tallowby::shell
