// tallowby-drive: plays the game from commands on standard input.
#include "rooms/registry.hpp"
#include "tools/drive/driver.hpp"

#include <CLI/CLI.hpp>

#include <iostream>

using namespace tallowby;

// Failures outside a command, such as not getting into the room, end the program with 1. A failed
// command is answered in JSON and does not affect the exit code.
int main(int argc, char** argv) try {
    app::HeadlessOptions options{.rooms = rooms::builtInRooms()};
    int room = 0;
    CLI::App cli("Runs the game with no window: one command a line in, one line of JSON out.", "tallowby-drive");
    cli.add_option("--seed", options.seed, "The seed of all chance")->capture_default_str();
    cli.add_option("--data", options.data, "The folder of the progress file (default: keep it in memory)");
    cli.add_option("--settings", options.settings, "A settings file to lay over the defaults");
    // The range leaves out 0, which stands for no room given.
    cli.add_option("--room", room, "Tap the way into this room first")->check(CLI::Range(1, 19));
    // On a bad option or --help this macro returns from main.
    CLI11_PARSE(cli, argc, argv);

    drive::Driver driver(std::move(options));
    if (room != 0)
        driver.enterRoom(room);
    // endl flushes after each answer, so a program at the other end of a pipe can wait for it
    // before sending more.
    for (std::string line; std::getline(std::cin, line);)
        if (const auto answer = driver.execute(line))
            std::cout << *answer << std::endl;
    return 0;
} catch (const std::exception& error) {
    std::cerr << "tallowby-drive: " << error.what() << '\n';
    return 1;
}
