// The shell: a clip whose frames are the game's screens, and all that lasts from one screen to the next.
//
//   preloader → title → room selection ⇄ room host → room completed → room selection
//
// The total-score screen is the last frame. Nothing leads to it.
#pragma once

#include "shell/ad_requests.hpp"
#include "shell/links.hpp"
#include "shell/music.hpp"
#include "shell/progress.hpp"
#include "shell/services.hpp"

namespace tallowby::shell {

class Shell {
public:
    /// Adds the shell to `parent`, showing the preloader. The stage must not run on once the shell is destroyed.
    Shell(const display::Clip& parent, const Settings& settings, Services services);
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    void onBackKey();
    void onActivate() { music_.onActivate(); }
    void onDeactivate() { music_.onDeactivate(); }
    void quit();

    bool hasQuit() const { return hasQuit_; }
    display::Clip clip() const { return clip_; }
    /// The label of the screen on show. The preloader and the totals, which no label leads to, go by frame number.
    std::string screen() const;
    const Progress& progress() const { return progress_; }
    /// The number of the room chosen last.
    int lev() const { return lev_; }
    /// The room on show, if there is one.
    std::shared_ptr<const RunningRoom> room() const;

private:
    void bind(const display::Clip& clip);
    void addScreens();

    void showTitle();
    void showRoomSelection();
    void showRoomHost();
    void showRoomCompleted();
    void showTotals();
    display::Clip wireRateButton();
    display::Clip wireMoreButton();

    /// Creates the chosen room, or starts to fetch it.
    void startFunc(RoomHost& host);
    void enterRoom(const LoadedRoom& room, RoomHost& host);

    Services services_;
    std::map<int, std::string> roomAddresses_;
    Progress progress_;
    Music music_;
    AdRequests ads_;
    Links links_;

    display::Clip clip_;
    /// The room chosen last. Until the first choice, one on the last page, so that room selection opens there.
    int lev_ = 18;
    std::weak_ptr<RunningRoom> bgClip_;  ///< The built-in room of the latest visit to one. It goes with that visit.
    std::weak_ptr<RunningRoom> fetched_; ///< The same for fetched rooms.
    bool hasQuit_ = false;
};

} // namespace tallowby::shell
