#include "fetched/room_package.hpp"

#include "fetched/description.hpp"
#include "platform/package.hpp"
#include "platform/signature.hpp"

namespace tallowby::fetched {

using display::ContentError;

namespace {

/// About a hundred whole views. A few bytes can describe a huge blank picture, so the file's size bounds nothing.
constexpr std::int64_t maxPixels = 200'000'000;

std::string signedPart(std::string_view archive, int room) {
    return ("Tallowby room " + std::to_string(room) + "\n").append(archive);
}

void checkPictures(const display::Library& library, const std::stop_token& stop) {
    std::int64_t pixels = 0;
    for (const display::Picture& picture : library.pictures)
        pixels += std::int64_t{picture.width} * picture.height;
    if (pixels > maxPixels)
        throw ContentError("the pictures are too large");
    for (const display::Picture& picture : library.pictures) {
        if (stop.stop_requested())
            throw ContentError("the room is no longer wanted");
        platform::checkPicture(library, picture);
    }
}

} // namespace

std::string seal(std::string_view archive, int room, std::string_view privateKey) {
    return platform::sign(signedPart(archive, room), privateKey).append(archive);
}

std::string unseal(std::string package, int room, std::string_view publicKey) {
    const std::string signature = package.substr(0, platform::signatureSize);
    package.erase(0, signature.size());
    if (!platform::verify(signature, signedPart(package, room), publicKey))
        throw ContentError("the signature does not fit this room and this public key");
    return package;
}

RoomPackage readRoom(std::string archive, int room, const std::stop_token& stop) {
    const auto files = platform::Archive::fromBytes(std::move(archive));
    const auto content = platform::loadLibrary(files);
    const auto definition = std::make_shared<const engine::RoomDefinition>(
        readDescription(files->read(descriptionFile), *content, room));
    checkPictures(*content, stop);
    return {content, definition};
}

} // namespace tallowby::fetched
