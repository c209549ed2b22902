/*
 * Counts frames up to 100, then calls the caller's handler a second later.
 */
#include "shell/preloader.hpp"

namespace tallowby::shell {

using namespace std::chrono_literals;

PreloaderClass::PreloaderClass(const display::Clip& clip, display::Handler loadCompleteFun)
    : clip_(clip), loadCompleteFun_(std::move(loadCompleteFun)), tick_(clip.everyFrame([this] { loadTick(); })) {}

void PreloaderClass::loadTick() {
    if (++loadedval_ < 100)
        return;
    // Without this, every later frame would schedule the handler again.
    tick_.cancel();
    clip_.after(1s, loadCompleteFun_);
}

} // namespace tallowby::shell
