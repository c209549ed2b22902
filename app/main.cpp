// The game, on a real screen.
#include "app/main_loop.hpp"
#include "app/resources.hpp"
#include "platform/files.hpp"
#include "platform/sample_ads.hpp"
#include "rooms/registry.hpp"

#include <CLI/CLI.hpp>

#include <iostream>
#include <random>

namespace {

namespace fs = std::filesystem;
using namespace tallowby;
using platform::UserDirectory;
using platform::Window;

// Gives nothing when the user has no such file, and then the built-in settings stand alone.
std::optional<fs::path> userSettings() {
    const fs::path file = platform::userDirectory(UserDirectory::Config) / "settings.json";
    return fs::exists(file) ? std::optional(file) : std::nullopt;
}

// Sample ads are put on the stage's root, so the stage must be made before them. A provider other
// than `Sample` gives no ads.
std::unique_ptr<platform::Ads> openAds(shell::AdProvider provider, const display::Stage& stage) {
    if (provider == shell::AdProvider::Sample)
        return std::make_unique<platform::SampleAds>(stage.root(), app::loadPackage("ads"));
    return std::make_unique<platform::NoAds>();
}

void play(Window::Mode mode, const shell::Settings& settings) {
    const fs::path resources = platform::resourceDirectory();
    // First, so that a second copy of the game quits before it shows a window.
    const auto store =
        platform::openStore(platform::userDirectory(UserDirectory::Data), shell::storeName, std::cerr);
    // The window opens before any content is loaded, so that the player sees the game start at once.
    Window window(mode, resources / "fonts");

    // Locals are destroyed in reverse order. The game is declared last, so it goes first, while
    // the stage, the fetcher and the services it refers to still exist.
    display::Stage stage;
    platform::SystemBrowser browser;
    const auto audio = platform::openAudio(resources / "bgSound.ogg");
    const auto ads = openAds(settings.ads.provider, stage);
    // The main loop may sleep with no time limit, and it takes in finished downloads only when it
    // next advances the game, so the fetcher is handed the call that wakes the window.
    fetched::Fetcher fetcher(settings.publicKey, std::cerr, fetched::Delivery::WhenReady, Window::wake);
    // Each run draws a new seed here, where the headless game is given one and can be replayed.
    app::Game game(stage, fetcher, settings,
                   {.audio = *audio,
                    .browser = browser,
                    .ads = *ads,
                    .store = *store,
                    .content = app::loadPackage,
                    .rooms = rooms::builtInRooms(),
                    .fetchRoom = fetcher.service(),
                    .chance = chance::seededChance(std::random_device()())});
    app::runMainLoop(game, window);
}

} // namespace

int main(int argc, char** argv) {
    bool windowed = false;
    std::optional<fs::path> settings;
    CLI::App command("Tallowby, an escape-the-room game.", "tallowby");
    command.add_flag("--windowed", windowed, "Play in a window instead of on the whole screen");
    command.add_option("--settings", settings, "Read this file instead of the user's settings.json")
        ->type_name("FILE");
    command.set_version_flag("--version", "Tallowby " TALLOWBY_VERSION);

    // The parser reports `--help` and `--version` by throwing too. `CLI::Success` is itself a
    // `std::exception`, so its handler must stand first, or asking for help would end as a
    // failure.
    try {
        command.parse(argc, argv);
        // A file named on the command line replaces the user's own, which is then not even looked
        // for. The settings are loaded before `play` is entered, so an error in them ends the
        // program before the store or the window is opened.
        play(windowed ? Window::Mode::Windowed : Window::Mode::FullScreen,
             app::settingsWith(settings ? settings : userSettings()));
        return EXIT_SUCCESS;
    } catch (const CLI::Success& helpOrVersion) {
        return command.exit(helpOrVersion);
    } catch (const std::exception& error) {
        std::cerr << "tallowby: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
