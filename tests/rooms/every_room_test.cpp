// What must hold of every room that has a walkthrough.
#include "tests/walkthroughs/player.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace tallowby::test {
namespace {

using display::Clip;
using display::Point;

std::vector<int> roomNumbers() {
    std::vector<int> numbers;
    for (const auto& [number, walkthrough] : walkthroughs())
        numbers.push_back(number);
    return numbers;
}

/// Whether the clip is one of the room's pickups, by the name that the room gives them.
bool isPickup(const Player& player, const Clip& clip) {
    return display::numberIn(clip.name(), player.names().pickup) &&
           clip.path().find("." + player.names().bar + ".") == std::string::npos;
}

/// A pickup is drawn big enough to see, and its hit box is centred on what it shows, not beside it.
void expectPickupTheSizeOfItsPicture(Player& player, const drive::Tap& tap) {
    const display::Rect drawn = tap.clip.drawnBounds();
    const std::string where = tap.clip.path() + " on " + player.status().view;
    EXPECT_GE(std::min(drawn.w, drawn.h), 43.5)
        << where << " is drawn too small to see: " << drawn.w << " by " << drawn.h;
    EXPECT_TRUE(drawn.contains(tap.box.centre()))
        << where << " takes its taps beside what it shows: at " << tap.box.centre().x << ", " << tap.box.centre().y
        << " for a picture from " << drawn.x << ", " << drawn.y << " of " << drawn.w << " by " << drawn.h;
}

void expectFingerSizedControls(Player& player) {
    constexpr display::Rect banner{236, 585, 728, 90};
    for (const drive::Tap& tap : player.driver.taps()) {
        const std::string path = tap.clip.path();
        const bool dense = std::ranges::any_of(player.walkthrough.densePuzzles, [&](const std::string& puzzle) {
            return path.find("." + puzzle + ".") != std::string::npos;
        });
        EXPECT_GE(std::min(tap.box.w, tap.box.h), dense ? 43.5 : 63.5) << path << " on " << player.status().view;
        EXPECT_TRUE(player.hasWon() || !banner.contains(tap.at))
            << path << " lies under the banner on " << player.status().view;
        if (isPickup(player, tap.clip))
            expectPickupTheSizeOfItsPicture(player, tap);
    }
}

/// The bar shows just what it holds, each object on its own slot, and only something in it can be selected (or
/// stay selected, unlit, where the room keeps a used object selected).
void checkBar(Player& player) {
    const shell::RoomStatus status = player.status();
    const auto& panels = player.walkthrough.room.panels;
    for (int number = 1; number <= player.walkthrough.room.objects && !player.hasWon(); ++number) {
        const Clip object = player.object(number);
        const auto slot = std::ranges::find(status.bar, number);
        if (slot == status.bar.end()) {
            ASSERT_FALSE(object.inSight()) << object.path() << " shows without a slot";
            ASSERT_TRUE(status.selected != number || player.walkthrough.room.variant.keepsSelectionAfterUse);
            continue;
        }
        const int index = static_cast<int>(slot - status.bar.begin());
        ASSERT_EQ(object.position(), object.parent()[display::numbered("pos", index + 1)].position())
            << object.path();
        const bool inPanel = std::ranges::any_of(
            panels, [&](const auto& p) { return p.object == number && p.number == status.panel; });
        ASSERT_TRUE(object.visible() || inPanel || std::ranges::count(player.walkthrough.lentObjects, number) > 0)
            << object.path() << " has a slot but is hidden";
    }
}

/// A restless finger that does anything but leave the room.
class Monkey {
public:
    Monkey(Player& player, std::uint64_t seed) : driver_(player.driver), random_(seed) {}

    int below(int limit) { return static_cast<int>(random_() % static_cast<unsigned>(limit)); }

    void act() {
        const int choice = below(100);
        const Point at = choice % 8 == 0 ? anywhere() : someControl();
        if (choice < 2) {
            driver_.back();
        } else if (choice < 4) {
            driver_.background();
            driver_.foreground();
        } else if (choice < 14) {
            drag(at);
        } else {
            for (int taps = choice < 30 ? 2 : 1; taps > 0 && harmless(at); --taps)
                driver_.tap(at);
        }
        constexpr int longestWaits[] = {0, 20, 350, 1000};
        driver_.wait(std::chrono::milliseconds(below(longestWaits[below(4)] + 1)));
    }

private:
    Point anywhere() { return {1.0 * below(1200), 1.0 * below(675)}; }

    Point someControl() {
        const std::vector<drive::Tap> taps = driver_.taps();
        return taps.empty() ? anywhere() : taps[below(static_cast<int>(taps.size()))].at;
    }

    bool harmless(Point at) {
        const std::string name = driver_.stage().pointer().target(at).name();
        return name != "yes_btn" && name != "menuBtn" && name != "levelSelectBtn" && name != "nextbtnn";
    }

    void drag(Point at) {
        if (!harmless(at))
            return;
        driver_.down(at);
        for (int moves = below(4); moves > 0; --moves) {
            driver_.move(at = anywhere());
            driver_.wait(std::chrono::milliseconds(below(200)));
        }
        driver_.up(at);
    }

    drive::Driver& driver_;
    std::mt19937_64 random_;
};

void expectCompletedOnce(Player& player) {
    const std::string key = display::numbered("gameScore", player.walkthrough.room.number);
    EXPECT_GT(player.driver.device().store().find(key).value_or(0), 0);
    player.wait(1s);
    player.leaveDialogs();
    player.driver.tap("nextbtnn");
    player.wait(5s);
    EXPECT_EQ(player.driver.state().screen, "levelpage");
}

class EveryRoom : public testing::TestWithParam<int> {};

TEST_P(EveryRoom, IsWonByItsWalkthroughWithFingerSizedControls) {
    Player player(GetParam());
    player.onLook = expectFingerSizedControls;
    player.win();
    expectCompletedOnce(player);
}

/// TALLOWBY_SEEDS asks for a longer run. A failure prints a script for `tallowby-drive --room N --seed S`.
TEST_P(EveryRoom, HasNoDeadEnd) {
    const char* wanted = std::getenv("TALLOWBY_SEEDS");
    for (int seed = 1; seed <= (wanted ? std::stoi(wanted) : 5) && !HasFailure(); ++seed) {
        Player player(GetParam(), seed);
        player.mayRetry = true;
        Monkey monkey(player, seed);
        const auto meddle = [&](int inputs) {
            for (; inputs > 0 && !player.hasWon() && !HasFailure(); --inputs) {
                monkey.act();
                checkBar(player);
            }
        };
        // Also right on the heels of a goal's last tap, while its delays are still running.
        player.onActed = [&](Player&) { meddle(monkey.below(4) == 0 ? 4 : 0); };
        try {
            for (std::size_t goal = 0; goal < player.walkthrough.goals.size(); ++goal) {
                meddle(monkey.below(24));
                player.achieve(goal);
            }
            player.win();
            expectCompletedOnce(player);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        if (HasFailure())
            std::cout << "# room " << GetParam() << ", seed " << seed << "\n" << player.driver.script();
    }
}

/// What a solve has left in the room once its steps have run and its place has been shown afresh.
struct Outcome {
    std::string puzzle;
    std::string landing; ///< The view that the solve left the room on.
    std::vector<std::string> flags;
    std::vector<int> bar;
    std::string look; ///< Of the puzzle's instances, as its place shows them again.

    bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
    out << outcome.puzzle << " -> " << outcome.landing << ", bar";
    for (const int object : outcome.bar)
        out << " " << object;
    out << ", flags";
    for (const std::string& flag : outcome.flags)
        out << " " << flag;
    return out << ", look " << outcome.look;
}

/// Each instance's frame and visibility, but for those that take taps: a live puzzle may deal its pieces afresh.
void describeLook(const Clip& clip, const std::set<std::string>& live, std::string& look) {
    const bool tappable = live.contains(clip.path());
    look += clip.name() + (tappable ? ":live" : ":" + std::to_string(clip.frame())) + (clip.visible() ? " " : "h ");
    for (const Clip& child : clip.children())
        describeLook(child, live, look);
}

bool leaveAtOnce(Player& player);

/// Waits out the solve, goes to the view where it left the room (or where it did for the player who stayed), steps
/// out of it and comes back to the puzzle.
Outcome outcomeOf(Player& player, const std::string& puzzle, const std::string* landing) {
    for (int waits = 0; !player.status().solving.empty() && waits < 60; ++waits)
        player.wait(50ms);
    player.settle();
    Outcome outcome{.puzzle = puzzle, .landing = landing ? *landing : player.status().view};
    const auto lookAgain = [&] {
        leaveAtOnce(player);
        player.wait(100ms);
        player.goTo(player.pursued->place);
        player.wait(500ms);
        std::set<std::string> live;
        for (const drive::Tap& tap : player.driver.taps())
            live.insert(tap.clip.path());
        std::string look;
        if (const Clip shown = player.clip(puzzle.substr(puzzle.find('.') + 1)))
            describeLook(shown, live, look);
        return look;
    };
    try {
        player.goTo(outcome.landing);
        outcome.look = lookAgain();
        // A puzzle that deals its pieces at each showing looks different each time.
        if (lookAgain() != outcome.look)
            outcome.look = "dealt afresh";
    } catch (const drive::DriveError&) {
        outcome.look = "out of reach";
    }
    const shell::RoomStatus status = player.status();
    outcome.flags = status.flags;
    outcome.bar = status.bar;
    return outcome;
}

/// Leaves the puzzle's view or panel with no time passing: by its close button, the back button or a hit area.
bool leaveAtOnce(Player& player) {
    drive::Driver& driver = player.driver;
    const shell::RoomStatus status = player.status();
    std::vector<std::string> ways = {display::numbered("close", status.panel), player.names().back};
    for (const engine::View& view : player.walkthrough.room.views)
        if (view.label == status.view)
            for (std::size_t hit = 0; hit < view.hits.size(); ++hit)
                if (!view.hits[hit].empty())
                    ways.push_back(display::numbered(view.hitPrefix, static_cast<int>(hit) + 1));
    for (const std::string& way : ways) {
        if (driver.reach(way)) {
            driver.tap(way);
            return true;
        }
    }
    return false;
}

/// Plays the walkthrough and, at each solve, either waits where it was made or leaves at once.
std::vector<Outcome> solves(int room, const std::vector<Outcome>* stayed, int& interstitials, int& left) {
    Player player(room);
    std::vector<Outcome> outcomes;
    player.onActed = [&](Player&) {
        const std::vector<std::string> solving = player.status().solving;
        if (solving.empty())
            return;
        const std::size_t index = outcomes.size();
        if (!stayed) {
            outcomes.push_back(outcomeOf(player, solving.front(), nullptr));
            return;
        }
        ASSERT_LT(index, stayed->size()) << "a solve more than when the player stays: " << solving.front();
        // While the solve blocks the room there is no way out, and nothing to lose.
        left += leaveAtOnce(player) ? 1 : 0;
        outcomes.push_back(outcomeOf(player, solving.front(), &(*stayed)[index].landing));
    };
    player.win();
    interstitials = player.driver.device().ads().interstitialRequests();
    return outcomes;
}

/// Solving a puzzle and leaving it at once ends as solving it and staying does, but for the view it goes to.
TEST_P(EveryRoom, KeepsASolveThatThePlayerLeavesAtOnce) {
    int interstitialsStaying = 0;
    int interstitialsLeaving = 0;
    int left = 0;
    const std::vector<Outcome> stayed = solves(GetParam(), nullptr, interstitialsStaying, left);
    const std::vector<Outcome> leaving = solves(GetParam(), &stayed, interstitialsLeaving, left);
    EXPECT_EQ(leaving, stayed);
    EXPECT_EQ(interstitialsLeaving, interstitialsStaying);
    std::cout << "room " << GetParam() << ": " << stayed.size() << " solves, " << left << " left at once\n";
}

INSTANTIATE_TEST_SUITE_P(, EveryRoom, testing::ValuesIn(roomNumbers()),
                         [](const auto& info) { return display::numbered("room", info.param); });

} // namespace
} // namespace tallowby::test
