#include "tests/walkthroughs/fetched_room.hpp"

#include "app/resources.hpp"
#include "platform/download.hpp"

namespace tallowby::test {

fetched::RoomPackage fetchedPackageOf(int room) {
    const shell::Settings settings = app::settingsWith(std::nullopt);
    const std::string package = platform::download(settings.URLArray.at(room));
    return fetched::readRoom(fetched::unseal(package, room, settings.publicKey), room);
}

engine::RoomDefinition fetchedDefinitionOf(int room) {
    return *fetchedPackageOf(room).definition;
}

} // namespace tallowby::test
