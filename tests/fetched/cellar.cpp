/*
 * Builds packages of one small room and starts a headless game that fetches them. The baked files
 * are made once and handed out as copies, which other functions alter as JSON, so a test can spoil
 * its own copy freely. Sealing and the game's settings draw on the same key pair, so a package
 * signed here matches a game started here unless a test passes another key.
 */
#include "tests/fetched/cellar.hpp"

#include "fetched/room_package.hpp"
#include "platform/files.hpp"
#include "tests/support/content.hpp"
#include "tools/bake/baker.hpp"

namespace tallowby::test {

using namespace std::chrono_literals;
using nlohmann::json;

platform::ArchiveFiles cellarFiles() {
    static const platform::ArchiveFiles files = [] {
        const auto folder = sourceFolder() / "tests/fetched/cellar";
        auto baked = platform::filesOf(
            bake::bake({.folder = folder, .kit = sourceFolder() / "content/kit", .cache = bake::defaultCache()}));
        // The baker's result is completed with the description, which is read as it stands in the
        // folder.
        baked["room.json"] = platform::readFile(folder / "room.json");
        return baked;
    }();
    return files;
}

platform::ArchiveFiles cellarWith(const std::string& file, const std::string& pointer, const json& value) {
    platform::ArchiveFiles files = cellarFiles();
    json edited = json::parse(files.at(file));
    // A pointer that ends in "-" appends to an array.
    edited[json::json_pointer(pointer)] = value;
    files[file] = edited.dump();
    return files;
}

platform::ArchiveFiles crowdedCellar(int copies, int layers) {
    platform::ArchiveFiles files = cellarFiles();
    json layout = json::parse(files.at("layout.json"));
    json& symbols = layout["symbols"];
    const json root = symbols.back();
    // The root has to stay the last symbol, so it is taken off and put back after the new ones.
    // Earlier symbols keep their indices, and references to them hold.
    symbols.erase(symbols.size() - 1);
    const std::size_t empty = symbols.size();
    const auto instance = [](std::size_t symbol) {
        return json{{"symbol", symbol}, {"pose", {0, 0, 1, 1, 0, 0, 1}}};
    };
    symbols.push_back({{"frames", 1}});
    symbols.push_back({{"frames", 1}, {"layers", std::vector(layers, instance(empty))}});
    const json copy{{"class", "noteLook"}, {"frames", 2}, {"layers", {instance(empty + 1)}}};
    symbols.insert(symbols.end(), copies, copy);
    // The link goes into the last copy alone, so at least one copy is needed; with none, back()
    // would be the layered symbol.
    json way = instance(empty);
    way["name"] = "way";
    symbols.back()["layers"].push_back(way);
    symbols.push_back(root);
    files["layout.json"] = layout.dump();

    json room = json::parse(files.at("room.json"));
    room["props"][2]["links"] = {{{"name", "way"}, {"view", "main"}}};
    files["room.json"] = room.dump();
    return files;
}

const platform::KeyPair& testKeys() {
    // One pair serves the whole run, since a second would not match packages already signed.
    static const platform::KeyPair keys = platform::makeKeyPair();
    return keys;
}

std::string signedPackage(const platform::ArchiveFiles& files) {
    return fetched::seal(platform::writeArchive(files), cellarRoom, testKeys().privateKey);
}

std::unique_ptr<drive::Driver> chooseRoomAt(const std::string& address, fetched::Delivery delivery,
                                            const std::optional<std::string>& publicKey) {
    const ScratchFolder folder;
    json settings;
    settings["fetchedRooms"]["addresses"][std::to_string(cellarRoom)] = address;
    settings["fetchedRooms"]["publicKey"] = publicKey.value_or(testKeys().publicKey);
    platform::replaceFile(folder / "settings.json", settings.dump(), platform::Durability::Cached);

    auto game = std::make_unique<drive::Driver>(
        app::HeadlessOptions{.settings = folder / "settings.json", .delivery = delivery});
    game->wait(5s);
    game->tap("play_btn");
    game->tap(display::numbered("levl", cellarRoom));
    game->wait(20ms);
    return game;
}

} // namespace tallowby::test
