// The background music and its mute buttons. Every start of the game begins with the music on.
#pragma once

#include "display/clip.hpp"
#include "platform/audio.hpp"

namespace tallowby::shell {

class Music {
public:
    explicit Music(platform::Audio& audio) : audio_(audio) {}

    /// Plays from the beginning, unless muted.
    void restart();
    void stop() { audio_.stopAll(); }
    /// Makes the button show the present state (frame 1 for on, 2 for muted) and toggle it on a click.
    void wireMuteButton(const display::Clip& button);

    /// Whether the music stops when the game goes to the background, and restarts when it returns.
    void followApp(bool follow) { followsApp_ = follow; }
    void onActivate();
    void onDeactivate();

private:
    void muteFunc(const display::Clip& button);
    void showState(const display::Clip& button) const { button.goTo(muted_ ? 2 : 1); }

    platform::Audio& audio_;
    bool muted_ = false;
    bool followsApp_ = false;
};

} // namespace tallowby::shell
