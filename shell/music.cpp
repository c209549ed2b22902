/*
 * Unmuting and returning to the game both start the music through `restart`, so a muted game stays
 * silent when it comes back.
 */
#include "shell/music.hpp"

namespace tallowby::shell {

void Music::restart() {
    if (muted_)
        stop();
    else
        audio_.playMusic();
}

void Music::wireMuteButton(const display::Clip& button) {
    showState(button);
    button.onClick([this, button] { muteFunc(button); });
}

void Music::muteFunc(const display::Clip& button) {
    // Flipped first, since the two calls below read it.
    muted_ = !muted_;
    showState(button);
    restart();
}

void Music::onActivate() {
    if (followsApp_)
        restart();
}

void Music::onDeactivate() {
    if (followsApp_)
        stop();
}

} // namespace tallowby::shell
