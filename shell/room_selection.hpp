// The strip of room buttons, in five pages of four, with the arrows that slide it.
#pragma once

#include "display/clip.hpp"

namespace tallowby::shell {

/// It lives as long as the strip: one showing of the screen.
class RoomSelection {
public:
    /// Starts on the page of room `lev`, with rooms 1 to `selectCnt` open.
    RoomSelection(const display::Clip& screen, int lev, int selectCnt,
                  const std::function<void(int)>& levelSelected);

private:
    void slideBy(int pages);
    void showArrows() const;

    display::Clip strip_;
    display::Clip nextlevel_; ///< Despite its name, leads to the lower room numbers.
    display::Clip prevlevel_; ///< Leads to the higher ones.
    int page_;                ///< From 0.
    bool sliding_ = false;
};

} // namespace tallowby::shell
