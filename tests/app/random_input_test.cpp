// A restless finger all over the game, quitting included: it must never crash, leak or leave the player stuck.
//
// TALLOWBY_INPUTS sets how many inputs each of the eight fingers makes; 125000 is the long run of a million that
// docs/architecture.md gives. A failure prints the progress file and a script for
// `tallowby-drive --seed S --data DIR`, with that file in DIR.
#include "app/resources.hpp"
#include "fetched/fetcher.hpp"
#include "platform/files.hpp"
#include "rooms/registry.hpp"
#include "shell/progress.hpp"
#include "tests/support/scratch_folder.hpp"
#include "tools/drive/driver.hpp"

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <random>

namespace tallowby::test {
namespace {

using namespace std::chrono_literals;
using display::Point;

constexpr int fingers = 8;
constexpr int inputsBetweenChecks = 2500;

class Finger {
public:
    explicit Finger(std::uint64_t seed) : random_(seed) {}

    int below(int limit) { return static_cast<int>(random_() % static_cast<unsigned>(limit)); }

    void act(drive::Driver& driver) {
        const int choice = below(100);
        const Point at = choice % 9 == 0 ? anywhere() : someControl(driver);
        if (choice < 3) {
            driver.back();
        } else if (choice < 6) {
            driver.background();
            driver.wait(std::chrono::milliseconds(below(3000)));
            driver.foreground();
        } else if (choice < 14) {
            driver.down(at);
            for (int moves = below(4); moves > 0; --moves) {
                driver.move(anywhere());
                driver.wait(std::chrono::milliseconds(below(200)));
            }
            driver.up(anywhere());
        } else {
            for (int taps = choice < 28 ? 2 : 1; taps > 0; --taps)
                driver.tap(at);
        }
        constexpr int longestWaits[] = {0, 20, 350, 1000, 6000};
        driver.wait(std::chrono::milliseconds(below(longestWaits[below(5)] + 1)));
    }

private:
    Point anywhere() { return {1.0 * below(1200), 1.0 * below(675)}; }

    Point someControl(drive::Driver& driver) {
        const std::vector<drive::Tap> taps = driver.taps();
        if (taps.empty())
            return anywhere();
        const drive::Tap& tap = taps[below(static_cast<int>(taps.size()))];
        // Quitting is tried, but seldom, or the finger would spend its time on the preloader.
        return tap.clip.name() == "yes_btn" && below(5) > 0 ? anywhere() : tap.at;
    }

    std::mt19937_64 random_;
};

/// Fetches each room as the game does the first time, and hands the same room to later visits a moment after they
/// ask: checking every picture of a package on each visit would leave little time for anything else.
class FetchingOnce {
public:
    shell::RoomFetcher service() {
        return [this](int room, const std::string& address, const display::Clip& visit, auto arrived) {
            auto known = kept_.find(room);
            if (known == kept_.end())
                known = kept_.emplace(room, fetched::loadRoom(room, address, publicKey_)).first;
            visit.after(1ms, [arrived, loaded = known->second] { arrived(loaded); });
        };
    }

private:
    std::string publicKey_ = app::settingsWith(std::nullopt).publicKey;
    std::map<int, shell::LoadedRoom> kept_;
};

/// Taps the plainest way back to room selection, as a player who has had enough would, and says whether it got
/// there.
bool findsRoomSelection(drive::Driver& driver) {
    for (int step = 0; step < 40; ++step) {
        driver.wait(1500ms);
        const app::GameStatus state = driver.state();
        if (state.screen == "levelpage")
            return true;
        const std::string closePanel = display::numbered("close", state.inRoom.panel);
        for (const char* control :
             {"no_btn", "levelSelectBtn", "nextbtnn", "play_btn", closePanel.c_str(), "options"}) {
            if (driver.reach(control)) {
                driver.tap(control);
                break;
            }
        }
    }
    return false;
}

class WholeGame : public testing::TestWithParam<int> {};

TEST_P(WholeGame, SurvivesRandomInput) {
    const char* wanted = std::getenv("TALLOWBY_INPUTS");
    const int inputs = wanted ? std::stoi(wanted) : 2500;
    const std::uint64_t seed = GetParam();
    // Progress lives on disk, so that it outlasts a quit, as it would on a device.
    const ScratchFolder data;
    FetchingOnce fetching;
    const auto start = [&] {
        return std::make_unique<drive::Driver>(app::HeadlessOptions{
            .seed = seed, .data = data.path(), .rooms = rooms::builtInRooms(), .fetchRoom = fetching.service()});
    };
    const auto progress = [&] {
        const auto file = data / (std::string(shell::storeName) + ".json");
        return std::filesystem::exists(file) ? platform::readFile(file) : std::string("(none)");
    };
    auto driver = start();
    std::string progressAtStart = progress();
    Finger finger(seed);
    int restarts = 0;
    for (int input = 1; input <= inputs && !HasFailure(); ++input) {
        try {
            finger.act(*driver);
        } catch (const drive::DriveError&) {
            // Input on a screen that has gone, such as after a quit: a player would simply start again.
        }
        if (driver->device().game().hasQuit()) {
            driver.reset();
            progressAtStart = progress();
            driver = start();
            ++restarts;
        } else if (input % inputsBetweenChecks == 0 || input == inputs) {
            EXPECT_TRUE(findsRoomSelection(*driver)) << "stuck on " << driver->state().screen << " after " << input
                                                     << " inputs, with the progress file\n"
                                                     << progressAtStart << "\nand the script\n"
                                                     << driver->script();
        }
    }
    std::cout << inputs << " inputs, " << restarts << " quits\n";
}

INSTANTIATE_TEST_SUITE_P(, WholeGame, testing::Range(1, fingers + 1),
                         [](const auto& info) { return display::numbered("finger", info.param); });

} // namespace
} // namespace tallowby::test
