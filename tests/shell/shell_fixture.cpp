#include "tests/shell/shell_fixture.hpp"

namespace tallowby::shell {

using namespace std::chrono_literals;
using display::Clip;
using display::Library;

namespace {

struct StubRoom final : RunningRoom {
    RoomStatus status() const override { return {.view = "stub"}; }
};

std::shared_ptr<const Library> emptyScene() {
    return std::make_shared<Library>(Library{.symbols = {{.hitBoxes = {display::stageBounds}}}});
}

} // namespace

RoomFactory ShellTest::stubRoom(bool startsClock) {
    return [this, startsClock](const Clip& holder, std::shared_ptr<const Library> content, RoomHost& roomHost) {
        host = &roomHost;
        const Clip clip = holder.add(std::move(content), {}, "stub");
        clip.onPress([] {});
        if (startsClock)
            clip.after(10ms, [&roomHost] { roomHost.startClock(); });
        return std::weak_ptr(clip.own<std::shared_ptr<RunningRoom>>(std::make_shared<StubRoom>()));
    };
}

void ShellTest::start(std::optional<std::filesystem::path> data) {
    app::HeadlessOptions options{.data = std::move(data)};
    // The settings give the fetched rooms; every room before them is built in.
    for (int room = 1; room < app::settingsWith(std::nullopt).roomAddresses.begin()->first; ++room)
        options.rooms[room] = stubRoom(true);
    options.content = [](const std::string& name) {
        return name == "shell" ? app::loadPackage(name) : emptyScene();
    };
    options.fetchRoom = [this](int, const std::string& address, const display::Clip&, auto arrived) {
        downloads.push_back({address, arrived});
    };
    game.emplace(std::move(options));
}

void ShellTest::goToTitle() {
    game->wait(4400ms);
}

void ShellTest::choose(int room) {
    game->tap(display::numbered("levl", room));
    game->wait(20ms);
}

void ShellTest::openOptions() {
    game->tap("options");
    game->wait(500ms);
}

void ShellTest::completeRoom() {
    host->incFunc();
    host->scoreFunc();
    host->escapepage();
}

void ShellTest::deliverDownload() {
    downloads.at(0).arrived({stubRoom(false), emptyScene()});
    downloads.erase(downloads.begin());
}

} // namespace tallowby::shell
