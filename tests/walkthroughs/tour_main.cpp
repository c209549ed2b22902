// tallowby-tour: wins each room, and leaves its winning script and a picture of all that there was to see.
#include "platform/files.hpp"
#include "tests/walkthroughs/player.hpp"

#include <CLI/CLI.hpp>

#include <iostream>

using namespace tallowby;
namespace fs = std::filesystem;

namespace {

std::string twoDigits(std::size_t number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

/// What stands in the scene, whatever the bar holds.
display::DrawList sceneOf(test::Player& player) {
    constexpr double barEdge = 1080;
    display::DrawList list = player.driver.stage().drawList();
    std::erase_if(list, [](const display::DrawItem& item) { return item.matrix.e >= barEdge; });
    return list;
}

void tour(int room, const fs::path& output) {
    const fs::path folder = output / ("room" + twoDigits(room));
    fs::remove_all(folder);
    fs::create_directories(folder);

    test::Player player(room);
    std::vector<display::DrawList> seen;
    std::vector<fs::path> pictures;
    player.onLook = [&](test::Player&) {
        const shell::RoomStatus status = player.status();
        if (player.hasWon() || std::ranges::count(seen, sceneOf(player)) > 0)
            return;
        seen.push_back(sceneOf(player));
        const std::string name = status.panel != 0 ? display::numbered("panel", status.panel) : status.view;
        player.driver.shot(pictures.emplace_back(folder / (twoDigits(seen.size()) + "-" + name + ".png")));
    };
    player.onLook(player);
    // First a look at every close-up that is open from the start, since the way out need not pass them all.
    for (const engine::View& wall : player.walkthrough.room.views)
        for (const std::string& view : wall.hits)
            player.glanceAt(view);
    player.win();

    platform::replaceFile(folder.string() + ".txt", player.driver.script());
    platform::saveSheet(pictures, folder.string() + ".png");
    std::cout << folder.string() << ": won, " << pictures.size() << " pictures" << std::endl;
}

} // namespace

int main(int argc, char** argv) try {
    fs::path output;
    std::vector<int> chosen;
    CLI::App cli("Plays rooms from their walkthroughs, and takes pictures on the way.", "tallowby-tour");
    cli.add_option("folder", output, "Where the scripts and pictures go")->required();
    cli.add_option("rooms", chosen, "The rooms to play (default: all)");
    CLI11_PARSE(cli, argc, argv);

    for (const auto& [room, walkthrough] : test::walkthroughs())
        if (chosen.empty() || std::ranges::count(chosen, room) > 0)
            tour(room, output);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "tallowby-tour: " << error.what() << '\n';
    return 1;
}
