// tallowby-bench: the figures of docs/performance.md. It needs a display; scripts/bench gives it one.
#include "platform/files.hpp"
#include "platform/package.hpp"
#include "platform/window.hpp"
#include "tests/support/scratch_folder.hpp"
#include "tests/walkthroughs/player.hpp"

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

// Last, because it defines common words as macros.
#include <X11/Xlib.h>

namespace tallowby::test {
namespace {

// Uses the steady clock, so that setting the system's time during a run cannot bend a figure.
template <class Work>
double millisecondsFor(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Sorts its own copy and rounds the index down: of 10 values, a share of 0.95 gives 0.95 * 9 =
// 8.55, so index 8, the second largest. A share of 1 gives the largest. The share lies between 0
// and 1, and there must be at least one value.
double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

double residentMegabytes() {
    long size = 0;
    long pages = 0;
    // The first two fields are the total and the resident size, both in pages. The result is in
    // millions of bytes, not in units of 1024 * 1024.
    std::ifstream("/proc/self/statm") >> size >> pages;
    return static_cast<double>(pages * sysconf(_SC_PAGESIZE)) / 1e6;
}

platform::Window openWindow() {
    return {platform::Window::Mode::Windowed, platform::resourceDirectory() / "fonts"};
}

/// The real game, as a process of its own.
class RunningGame {
public:
    RunningGame() {
        // The game's program is looked for beside the benchmark's own, wherever that was started
        // from.
        std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("tallowby");
        std::string option = "--windowed";
        char* arguments[] = {program.data(), option.data(), nullptr};
        // Set in this process, because the child is given this process's environment. It has to
        // come before the spawn, and points the game at the scratch folder as its data home.
        setenv("XDG_DATA_HOME", data_.path().c_str(), 1);
        // When this throws, the destructor does not run. That matters, since id_ would still be 0,
        // and kill() takes 0 to mean the caller's whole process group.
        if (const int error = posix_spawn(&id_, arguments[0], nullptr, nullptr, arguments, environ))
            throw std::system_error(error, std::generic_category(), program);
    }
    // A copy would signal and wait for the same process a second time.
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;
    ~RunningGame() {
        // Waiting after the signal collects the ended process, and also makes sure that the game
        // is gone before data_ is destroyed, which happens after this body.
        kill(id_, SIGTERM);
        waitpid(id_, nullptr, 0);
    }

    // The processor time that the game has used since it started, over all its threads. Callers
    // take the difference of two readings.
    double processorSeconds() const {
        clockid_t clock = 0;
        timespec used{};
        clock_getcpuclockid(id_, &clock);
        clock_gettime(clock, &used);
        return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
    }

private:
    ScratchFolder data_;
    pid_t id_ = 0;
};

void launchToMappedWindow(benchmark::State& state) {
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display)
        throw std::runtime_error("there is no display");
    // Asks for news of the root window's children, whichever program they belong to. That is how
    // the game's window is noticed from this process.
    XSelectInput(display.get(), DefaultRootWindow(display.get()), SubstructureNotifyMask);
    for ([[maybe_unused]] auto run : state) {
        // Throws away the events still queued, so that nothing left from the game of the round
        // before can pass for the new window.
        XSync(display.get(), True);
        // Declared outside the timed part, so that ending the game, which waits for its process,
        // happens after the time has been taken.
        std::optional<RunningGame> game;
        state.SetIterationTime(millisecondsFor([&] {
                                   game.emplace();
                                   // An empty event has type 0, which is not MapNotify, so the
                                   // loop waits for at least one event. It passes over other kinds
                                   // until a window is mapped.
                                   for (XEvent event{}; event.type != MapNotify;)
                                       XNextEvent(display.get(), &event);
                               }) /
                               1000);
    }
}
BENCHMARK(launchToMappedWindow)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void stillTitleWithMusic(benchmark::State& state) {
    const RunningGame game;
    // Keeps the work of starting up out of the figure.
    std::this_thread::sleep_for(6s);
    const double before = game.processorSeconds();
    for ([[maybe_unused]] auto run : state)
        std::this_thread::sleep_for(10s);
    // Seconds used out of 10, as a percentage: 0.2 s gives 0.2 / 10 * 100 = 2. The factor holds
    // for a single iteration of ten seconds and must change along with either.
    state.counters["percent_of_a_core"] = (game.processorSeconds() - before) * 10;
}
BENCHMARK(stillTitleWithMusic)->Iterations(1)->Unit(benchmark::kSecond);

void stillRoom(benchmark::State& state) {
    platform::Window window = openWindow();
    Player player(5);
    window.present(player.driver.stage().drawList());
    window.lookAhead(player.driver.device().game().lookAhead());
    for ([[maybe_unused]] auto run : state) {
        player.wait(1s);
        // present() tells whether it drew, so the counter adds up the frames drawn over the whole
        // run, while the game's clock moves on a second each time.
        state.counters["frames_drawn"] += window.present(player.driver.stage().drawList()) ? 1 : 0;
    }
    // Once the painter has made ready what lies one tap away, its thread must cost nothing either.
    for (auto rest = 0ms; rest < 5s && window.lookingAhead(); rest += 1ms)
        std::this_thread::sleep_for(1ms);
    // The clock of the whole process, so the painter's thread is counted although this one sleeps
    // between the two readings.
    const auto used = [] {
        timespec used{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
        return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
    };
    const double before = used();
    std::this_thread::sleep_for(5s);
    // Seconds used out of 5, as a percentage: 0.1 s gives 0.1 * 20 = 2.
    state.counters["percent_of_a_core_after"] = (used() - before) * 20;
}
BENCHMARK(stillRoom)->Iterations(600)->Unit(benchmark::kMicrosecond);

/// The first drawing of every view on the way through every room, beside the bare decoding of its new pictures.
void viewsNotSeenBefore(benchmark::State& state) {
    platform::Window window = openWindow();
    std::vector<double> times;
    std::vector<double> ratios;
    double memory = 0;
    for ([[maybe_unused]] auto run : state) {
        for (const auto& [room, walkthrough] : walkthroughs()) {
            Player player(room);
            std::set<std::string> views;
            // Pictures already decoded in this room, told apart by address. Each one adds to the
            // decoding time of the first view that shows it and to no later one.
            std::set<const display::Picture*> pictures;
            player.onLook = [&](Player&) {
                const display::DrawList list = player.driver.stage().drawList();
                // Drawn before the loop below decodes the same pictures, so the drawing gets no
                // help from that.
                const double drawing = millisecondsFor([&] { window.present(list); });
                double decoding = 0;
                for (const display::DrawItem& item : list) {
                    if (!item.picture || !pictures.insert(item.picture).second)
                        continue;
                    // Read outside the timer: the comparison is with decoding alone, not with
                    // fetching the bytes.
                    const std::string bytes = item.library->readPicture(*item.picture);
                    decoding += millisecondsFor([&] { platform::checkPicture(bytes, *item.picture); });
                }
                // A view counts at its first sight, and then only if it brought new pictures; this
                // also keeps the division below from dividing by 0. With 12 ms of drawing and 8 ms
                // of decoding the ratio is 1.5.
                if (views.insert(player.status().view).second && decoding > 0) {
                    times.push_back(drawing);
                    ratios.push_back(drawing / decoding);
                }
                memory = std::max(memory, residentMegabytes());
            };
            // Called by hand for the view on which the room opens, before win() sets off through
            // the others.
            player.onLook(player);
            player.win();
        }
    }
    state.counters = {{"views", static_cast<double>(times.size())}, {"median_ms", percentile(times, 0.5)},
                      {"p95_ms", percentile(times, 0.95)},          {"p95_over_decode", percentile(ratios, 0.95)},
                      {"worst_over_decode", percentile(ratios, 1)}, {"peak_MB", memory}};
}
BENCHMARK(viewsNotSeenBefore)->Iterations(1)->Unit(benchmark::kSecond);

/// A view on which a player has stood in a room, with no panel open, and the inputs that lead there.
struct Standpoint {
    int room = 0;
    std::string view;
    // One command to a line, as standingAt() feeds them back to a new game.
    std::string script;
};

// Plays the room through once and notes the inputs so far at each new view. The insertion stands
// last in the condition on purpose: a view first met with a panel open is not marked as seen, and
// can still be recorded when it is met again without one.
std::vector<Standpoint> standpointsIn(int room) {
    Player player(room);
    std::vector<Standpoint> found;
    std::set<std::string> views;
    player.onLook = [&](Player&) {
        const shell::RoomStatus status = player.status();
        if (status.panel == 0 && !status.view.empty() && !player.hasWon() && views.insert(status.view).second)
            found.push_back({room, status.view, player.driver.script()});
    };
    player.onLook(player);
    player.win();
    return found;
}

/// The same game, brought to the standpoint by the same inputs, and left there for a second of its time.
std::unique_ptr<Player> standingAt(const Standpoint& standpoint) {
    auto player = std::make_unique<Player>(standpoint.room);
    std::istringstream script(standpoint.script);
    for (std::string line; std::getline(script, line);)
        player->driver.execute(line);
    player->wait(1s);
    // Gives null when the second's wait has led to another view or opened a panel, since that
    // place is then no point of rest to measure from.
    return player->status().view == standpoint.view && player->status().panel == 0 ? std::move(player) : nullptr;
}

/// The points of the room's controls, outside the bar, that a finger can reach there.
std::vector<display::Point> controlsAt(const Standpoint& standpoint) {
    std::vector<display::Point> points;
    if (const auto player = standingAt(standpoint)) {
        // The closing dot makes the name match as a whole: "level1." is no prefix of "level10.".
        // The bar's name is set between dots for the same reason.
        const std::string room = player->driver.find(display::numbered("level", standpoint.room)).path() + ".";
        const std::string bar = "." + player->names().bar + ".";
        for (const drive::Tap& tap : player->driver.taps())
            if (const std::string path = tap.clip.path();
                path.starts_with(room) && path.find(bar) == std::string::npos)
                points.push_back(tap.at);
    }
    return points;
}

// Tries the tap on a game of its own, so that the one to be timed has not been touched. The point
// must come from controlsAt(), which gives points only where standingAt() succeeded; the same
// replay is relied on to succeed again here.
bool leadsAway(const Standpoint& standpoint, display::Point at) {
    const auto player = standingAt(standpoint);
    player->driver.tap(at);
    return player->status().view != standpoint.view;
}

/// Every tap on a hit area, link or back button that shows another view at once, on every view of every room:
/// from the tap to the new view drawn, after a second's rest on the view before.
void tapToNextView(benchmark::State& state) {
    platform::Window window = openWindow();
    std::vector<double> times;
    double memory = 0;
    const auto draw = [&](Player& player) {
        window.present(player.driver.stage().drawList());
        memory = std::max(memory, residentMegabytes());
    };
    for ([[maybe_unused]] auto run : state) {
        for (const auto& [room, walkthrough] : walkthroughs()) {
            for (const Standpoint& standpoint : standpointsIn(room)) {
                for (const display::Point& at : controlsAt(standpoint)) {
                    if (!leadsAway(standpoint, at))
                        continue;
                    // A new game for each tap, since the tap before has changed the old one. The
                    // view it rests on is drawn outside the timer, so that the timed part pays for
                    // the next view alone.
                    const auto player = standingAt(standpoint);
                    draw(*player);
                    window.lookAhead(player->driver.device().game().lookAhead());
                    // Cut short once the painter has nothing left to do, since the rest of the second would
                    // change nothing.
                    for (auto rest = 0ms; rest < 1s && window.lookingAhead(); rest += 1ms)
                        std::this_thread::sleep_for(1ms);
                    times.push_back(millisecondsFor([&] {
                        player->driver.tap(at);
                        player->wait(0ms);
                        window.present(player->driver.stage().drawList());
                    }));
                    // Draws once more, untimed, to take the memory reading with the new view in
                    // place.
                    draw(*player);
                }
            }
        }
    }
    state.counters = {{"taps", static_cast<double>(times.size())},
                      {"p50_ms", percentile(times, 0.5)},
                      {"p95_ms", percentile(times, 0.95)},
                      {"max_ms", percentile(times, 1)},
                      {"peak_MB", memory}};
}
BENCHMARK(tapToNextView)->Iterations(1)->Unit(benchmark::kSecond);

void frameOfASlidingPanel(benchmark::State& state) {
    constexpr int fieldNote = 2;
    platform::Window window = openWindow();
    Player player(5);
    player.goTo("zoom12");
    player.tap("thing2");
    for ([[maybe_unused]] auto run : state) {
        // Whenever nothing is sliding any more, the panel is sent the other way: opened if none is
        // open, else closed. So the frames measured keep falling within a slide.
        if (!player.driver.stage().clock().tweening()) {
            if (player.status().panel == 0)
                player.select(fieldNote);
            else
                player.tap("close2");
        }
        // Moves the game on by about one frame at 60 a second; the 320 iterations cover 5.12 s of
        // its time.
        player.wait(16ms);
        window.present(player.driver.stage().drawList());
    }
}
BENCHMARK(frameOfASlidingPanel)->Iterations(320)->UseRealTime()->Unit(benchmark::kMillisecond);

void roomVisits(benchmark::State& state) {
    platform::Window window = openWindow();
    Player player(5);
    // One round trip out of room 5 and back into it, drawn after each of its three taps. The
    // control names must be those of the content, "levl5" included.
    const auto visit = [&] {
        for (const char* control : {"options", "levelSelectBtn", "levl5"}) {
            player.driver.tap(control);
            player.wait(600ms);
            window.present(player.driver.stage().drawList());
        }
    };
    // The first visits fill what is filled once and then kept. Leaving them out of the figure
    // makes the growth show what further visits add.
    for (int warmUp = 0; warmUp < 10; ++warmUp)
        visit();
    const double before = residentMegabytes();
    for ([[maybe_unused]] auto run : state)
        visit();
    state.counters["growth_MB"] = residentMegabytes() - before;
}
BENCHMARK(roomVisits)->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tallowby::test

BENCHMARK_MAIN();
