#include "tests/walkthroughs/fetched_room.hpp"

#include "app/resources.hpp"
#include "platform/download.hpp"
#include "platform/package.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace tallowby::test {

namespace {

std::string archiveOf(int room) {
    const shell::Settings settings = app::settingsWith(std::nullopt);
    return fetched::unseal(platform::download(settings.roomAddresses.at(room)), room, settings.publicKey);
}

} // namespace

fetched::RoomPackage fetchedPackageOf(int room) {
    return fetched::readRoom(archiveOf(room), room);
}

engine::RoomDefinition fetchedDefinitionOf(int room) {
    return *fetchedPackageOf(room).definition;
}

int fetchedObject(int room, std::string_view name) {
    const auto objects = nlohmann::json::parse(platform::Archive::fromBytes(archiveOf(room))->read("room.json"))
                             .at("objects")
                             .get<std::vector<std::string>>();
    const auto found = std::ranges::find(objects, name);
    if (found == objects.end())
        throw std::invalid_argument("room " + std::to_string(room) + " has no object " + std::string(name));
    return static_cast<int>(found - objects.begin()) + 1;
}

} // namespace tallowby::test
