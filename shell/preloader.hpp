// Holds the opening picture while the game loads.
#pragma once

#include "display/clip.hpp"

namespace tallowby::shell {

/// Its count rises by one percent a frame at most. The content is whole before the first frame, so the picture
/// always stays for 100 frames, and then for one second more.
class PreloaderClass {
public:
    PreloaderClass(const display::Clip& clip, display::Handler loadCompleteFun);

private:
    void loadTick();

    display::Clip clip_;
    display::Handler loadCompleteFun_;
    display::Timer tick_;
    int loadedval_ = 0;
};

} // namespace tallowby::shell
