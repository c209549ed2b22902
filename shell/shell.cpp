/*
 * Moves the game between its screens, which are the frames of one clip, and wires the controls on
 * each. `bind()` takes the first clip it receives as the shell, and `addScreens()` then gives the
 * frames their handlers, so that a jump to a frame sets up its screen. The chosen room, the
 * progress and the music last from screen to screen in the `Shell`, while the objects of a visit
 * belong to the room's holder and end with it.
 */
#include "shell/shell.hpp"

#include "shell/exit_dialog.hpp"
#include "shell/more_games_panel.hpp"
#include "shell/options_panel.hpp"
#include "shell/preloader.hpp"
#include "shell/room_selection.hpp"
#include "shell/room_visit.hpp"

namespace tallowby::shell {

using namespace std::chrono_literals;
using display::Clip;

namespace {

// The values are frame numbers, from Preloader at 1 to Totals at 7. Their order matters too:
// `screen()` tests a range of them, and `addScreens()` loops over them all.
enum Screen { Preloader = 1, PassThrough, Title, Selection, Host, Completed, Totals };

// The classes of the shell's clips, as the content names them.
constexpr std::string_view preloaderClass = "PreloaderClass";
constexpr std::string_view moreGamesClass = "hhyhhhncopy_3853";
constexpr std::string_view storeSearchClass = "ftgjg_823";
constexpr std::string_view socialPageClass = "ghjcfghftg_4054";

// Room 5 gives "room05" and room 12 gives "room12".
std::string packageOf(int room) {
    return display::numbered(room < 10 ? "room0" : "room", room);
}

} // namespace

// `services` has been moved from by the time the later members are built, so they read
// `services_`, which must stay declared before them.
Shell::Shell(const Clip& parent, const Settings& settings, Services services)
    : services_(std::move(services)), roomAddresses_(settings.roomAddresses),
      progress_(services_.store, services_.roomList.count()), music_(services_.audio),
      ads_(services_.ads, settings.ads), links_(services_.browser, settings.links) {
    parent.add(services_.content("shell"), [this](const Clip& clip) { bind(clip); });
    ads_.showBanner();
}

void Shell::onBackKey() {
    openExitDialog(clip_["gamesClose_mc"], [this] { quit(); });
}

// The shell stays in place: its owner has to look at `hasQuit()` and take it down.
void Shell::quit() {
    music_.stop();
    hasQuit_ = true;
}

std::string Shell::screen() const {
    const int frame = clip_.frame();
    return frame >= Title && frame <= Completed ? clip_.label() : std::to_string(frame);
}

std::shared_ptr<const RunningRoom> Shell::room() const {
    if (clip_.frame() != Host)
        return nullptr;
    // The result is also null while a fetched room is still on its way, since there is nothing yet
    // to lock.
    return (services_.roomList[lev_].fetched ? fetched_ : bgClip_).lock();
}

void Shell::bind(const Clip& clip) {
    const std::string className = clip.className();
    if (!clip_) { // The shell itself is bound before anything in it.
        clip_ = clip;
        addScreens();
    } else if (className == preloaderClass) {
        clip.own<PreloaderClass>(clip, [this] { clip_.playFrom(PassThrough); });
    } else if (className == moreGamesClass) {
        clip.own<MoreGamesPanel>(clip, clip_, links_);
    } else if (className == storeSearchClass) {
        clip["more_btn"].onPress([this] { links_.storeSearch(); });
    } else if (className == socialPageClass) {
        clip.onClick([this] { links_.socialPage(); });
    }
}

void Shell::addScreens() {
    // Whichever way the room host is left, and a room can finish under the open options panel, the blocker goes.
    for (int screen = Preloader; screen <= Totals; ++screen)
        clip_.onFrame(screen, [this] { clip_["stopPanel"].hide(); });
    clip_.onFrame(Title, [this] { showTitle(); });
    clip_.onFrame(Selection, [this] { showRoomSelection(); });
    clip_.onFrame(Host, [this] { showRoomHost(); });
    clip_.onFrame(Completed, [this] { showRoomCompleted(); });
    clip_.onFrame(Totals, [this] { showTotals(); });
}

void Shell::showTitle() {
    // The preloader sets the clip playing from PassThrough. Without this stop it would run on into
    // room selection.
    clip_.stop();
    clip_["play_btn"].onPress([this] { clip_.goTo(Selection); });
    wireRateButton();
    music_.wireMuteButton(clip_["sound1"]);
    music_.restart();
    music_.followApp(true);
}

void Shell::showRoomSelection() {
    wireMoreButton();
    // Saving opens the room after the one completed, so with 20 rooms the count can reach 21. The
    // limit keeps `lev_` within the room list.
    clip_["coml"].own<RoomSelection>(clip_, lev_, std::min(progress_.selectCnt(), services_.roomList.count()),
                                     [this](int room) {
                                         // This must be set before the jump, because
                                         // `showRoomHost()` reads it to set up the visit.
                                         lev_ = room;
                                         clip_.goTo(Host);
                                     });
}

void Shell::showRoomHost() {
    clip_["ophide"].hide();
    clip_["options"].show();

    // The holder stands on this screen only, so all that it owns ends with the visit.
    const Clip holder = clip_["cont_mc"];
    auto& visit = holder.own<RoomVisit>(clip_, lev_, services_.roomList[lev_], progress_, ads_, services_.chance);
    holder.own<OptionsPanel>(clip_, lev_, visit, music_, links_);
    // The delay hangs on the holder, so leaving the screen first drops the call together with the
    // `visit` it refers to.
    holder.after(10ms, [this, &visit] { startFunc(visit); });
}

void Shell::startFunc(RoomHost& host) {
    if (!services_.roomList[lev_].fetched) {
        if (const auto builtIn = services_.rooms.find(lev_); builtIn != services_.rooms.end())
            enterRoom({builtIn->second, services_.content(packageOf(lev_))}, host);
    } else if (services_.fetchRoom) {
        // The holder is captured as it is now. Looked up on arrival, the same name could find the
        // holder of a later visit, and the check would pass although `host` had gone.
        const auto arrived = [this, &host, holder = clip_["cont_mc"]](const LoadedRoom& room) {
            if (!holder) // That visit is over, and `host` has gone with it.
                return;
            enterRoom(room, host);
            // The clock starts only after the room is in place, so the time spent waiting for the
            // download is not counted.
            host.startClock();
        };
        // Every fetched room needs an address in the settings, or `at()` throws.
        services_.fetchRoom(lev_, roomAddresses_.at(lev_), clip_["cont_mc"], arrived);
    }
}

void Shell::enterRoom(const LoadedRoom& room, RoomHost& host) {
    clip_["loader_mc"].hide();
    // A fetched room stands in the same holder, but is no built-in room.
    (services_.roomList[lev_].fetched ? fetched_ : bgClip_) = room.create(clip_["cont_mc"], room.content, host);
}

void Shell::showRoomCompleted() {
    ads_.videoAdFun();
    // `lev_` still names the room just left, as only a choice in room selection changes it.
    clip_["levelscore_txt"].setText(std::to_string(progress_.gameScore(lev_)));
    clip_["nextbtnn"].onPress([this] { clip_.goTo(Selection); });
    wireRateButton();
    wireMoreButton();
}

void Shell::showTotals() {
    clip_["totaltime_mc"].setText(clockText(progress_.overallTime()));
    clip_["totalscore_mc"].setText(std::to_string(progress_.overallScore()));
    clip_["Again_btn"].onPress([this] {
        // Starting again keeps what is stored: `reload()` reads it back and clears nothing.
        progress_.reload();
        clip_.goTo(Title);
    });
    music_.followApp(false);
    links_.rateFun();
    wireRateButton().setHandCursor(false);
    wireMoreButton().setHandCursor(false);
}

// Returns the button so that the totals screen can turn off its hand cursor; the other screens
// ignore the result.
Clip Shell::wireRateButton() {
    Clip button = clip_["Rate_mc"];
    button.onClick([this] { links_.rateFun(); });
    return button;
}

Clip Shell::wireMoreButton() {
    Clip button = clip_["more_btn"];
    button.onClick([this] { links_.decorefun(); });
    return button;
}

} // namespace tallowby::shell
