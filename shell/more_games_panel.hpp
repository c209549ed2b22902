// A scrolling list of the maker's other games. No screen brings it into view.
#pragma once

#include "display/clip.hpp"
#include "shell/links.hpp"

namespace tallowby::shell {

class MoreGamesPanel {
public:
    /// The close button moves the shell's `gamesPanel_mc` away, which is the panel or holds it.
    MoreGamesPanel(const display::Clip& panel, const display::Clip& shell, const Links& links);

private:
    void upFun();
    void downFun();
    void scrollBy(double distance);

    display::Clip list_;
    display::Clip upArrow_;
    display::Clip downArrow_;
    bool movePanVar_ = false; ///< The list is on the move.
};

} // namespace tallowby::shell
