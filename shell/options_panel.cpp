/*
 * Opens and closes the options over a room. Opening requests an interstitial, raises the cover
 * that stops taps and pauses the visit; closing resumes the visit and lowers the cover at once,
 * while the panel is still sliding out.
 */
#include "shell/options_panel.hpp"

namespace tallowby::shell {

using namespace std::chrono_literals;
using display::Tween;

namespace {

constexpr display::Point openPosition{555, 319};
// The x matches the open position, so the panel slides straight up and down.
constexpr display::Point closedPosition{555, -540.15};
constexpr display::Time slideTime = 500ms;

} // namespace

OptionsPanel::OptionsPanel(const display::Clip& shell, int room, RoomVisit& visit, Music& music, const Links& links)
    : panel_(shell["optionsPanel"]), stopPanel_(shell["stopPanel"]), visit_(visit) {
    shell["options"].onClick([this] { optionsFunc(); });
    panel_["closeOp"].onClick([this] { closeOptionsPanel(); });
    // Only the way to the menu stops the music; the level page leaves it as it is.
    panel_["menuBtn"].onClick([shell, &music] {
        music.stop();
        shell.goTo("playPage");
    });
    panel_["levelSelectBtn"].onClick([shell] { shell.goTo("levelpage"); });
    panel_["walk_mc"].on(display::Event::Click, [&links, room] { links.walkFun(room); });
    music.wireMuteButton(panel_["sound"]);
}

void OptionsPanel::optionsFunc() {
    visit_.interAdFun();
    stopPanel_.show();
    panel_.tween(Tween::to(openPosition), slideTime);
    visit_.pause();
}

void OptionsPanel::closeOptionsPanel() {
    visit_.resume();
    stopPanel_.hide();
    panel_.tween(Tween::to(closedPosition), slideTime);
}

} // namespace tallowby::shell
