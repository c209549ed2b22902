// The exit dialog stands over whatever screen it was asked from, and nothing behind it takes a tap.
#include "rooms/registry.hpp"
#include "rooms/room05/objects.hpp"
#include "tests/walkthroughs/player.hpp"

#include <gtest/gtest.h>

namespace tallowby::test {
namespace {

using display::Point;

/// What a tap behind the dialog could change.
std::string seenBehind(drive::Driver& driver) {
    const app::GameStatus status = driver.state();
    std::string seen = status.screen + " " + status.inRoom.view + " panel " + std::to_string(status.inRoom.panel) +
                       " selected " + std::to_string(status.inRoom.selected) + " bar";
    for (const int object : status.inRoom.bar)
        seen += " " + std::to_string(object);
    for (const std::string& flag : status.inRoom.flags)
        seen += " " + flag;
    return seen + " options at " + std::to_string(driver.find("optionsPanel").position().y);
}

/// Opens the dialog, taps all over the stage but on its two buttons, and stays.
void expectTheDialogToCoverTheStage(drive::Driver& driver, const std::string& where) {
    const std::string before = seenBehind(driver);
    driver.back();
    driver.wait(100ms);
    for (double y = 20; y < 675; y += 50) {
        for (double x = 20; x < 1200; x += 50) {
            const std::string name = driver.stage().pointer().target({x, y}).name();
            if (name == "yes_btn" || name == "no_btn")
                continue;
            driver.tap(Point{x, y});
            driver.wait(20ms);
        }
    }
    EXPECT_TRUE(driver.reach("no_btn")) << "the dialog went on " << where;
    driver.tap("no_btn");
    driver.wait(800ms);
    EXPECT_EQ(seenBehind(driver), before) << "behind the dialog on " << where;
}

TEST(ExitDialog, CoversEveryScreen) {
    drive::Driver game({.rooms = rooms::builtInRooms()});
    game.wait(6s);
    expectTheDialogToCoverTheStage(game, "the title");
    game.tap("play_btn");
    game.wait(1500ms);
    expectTheDialogToCoverTheStage(game, "room selection");

    Player player(5);
    player.playUntil(taken(rooms::room05::Postcard));
    player.goTo("zoom4");
    expectTheDialogToCoverTheStage(player.driver, "a room");
    player.goTo(rooms::room05::Postcard);
    expectTheDialogToCoverTheStage(player.driver, "an open panel");
    player.win();
    player.wait(2s);
    expectTheDialogToCoverTheStage(player.driver, "the room-completed screen");
}

} // namespace
} // namespace tallowby::test
