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

/// A view that holds too many pictures, however hidden, would take more memory than a device can give.
void checkViews(const display::Library& library) {
    constexpr std::int64_t mebibyte = 1 << 20;
    // On a screen of the size that the pictures were made for.
    const std::int64_t budget = platform::decodedBytesBudget(display::pixelsPerUnit);
    const std::vector<std::int64_t> bytes = platform::decodedBytes(library, display::pixelsPerUnit);
    for (const auto& [label, frame] : library.root().labels)
        if (bytes[frame - 1] > budget)
            throw ContentError("the view " + label + " needs " + std::to_string(bytes[frame - 1] / mebibyte) +
                               " MiB for its pictures, and at most " + std::to_string(budget / mebibyte) +
                               " MiB are allowed");
}

void checkSize(const display::Library& library) {
    std::int64_t pixels = 0;
    for (const display::Picture& picture : library.pictures)
        pixels += std::int64_t{picture.width} * picture.height;
    if (pixels > maxPixels)
        throw ContentError("the pictures are too large");
}

void stopIfUnwanted(const std::stop_token& stop) {
    if (stop.stop_requested())
        throw ContentError("the room is no longer wanted");
}

void checkPictures(const display::Library& library, const std::stop_token& stop) {
    for (const display::Picture& picture : library.pictures) {
        stopIfUnwanted(stop);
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
    // Reading a large layout is one long step.
    stopIfUnwanted(stop);
    checkSize(*content);
    checkViews(*content);
    const auto definition = std::make_shared<const engine::RoomDefinition>(
        readDescription(files->read(descriptionFile), *content, room, stop));
    checkPictures(*content, stop);
    return {content, definition};
}

} // namespace tallowby::fetched
