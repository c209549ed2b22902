/*
 * Reads and writes packages through libzip, and reckons how much memory their pictures need once
 * decoded. loadLibrary parses the layout from an Archive and leaves a reader in the library that
 * fetches pictures from that same archive later; filesOf and writeArchive go the other way, from a
 * library to the bytes of a package. decodedBytes adds up the root's layers frame by frame, after
 * reckoning the pictures and then the symbols that they refer to, and decodedBytesBudget gives the
 * figure to hold the result against.
 */
#include "platform/package.hpp"

#include "platform/pixels.hpp"

#include <zip.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tallowby::platform {

using display::ContentError;

namespace {

constexpr const char* layoutFile = "layout.json";
/// How many times the whole output a view's pictures may take once decoded.
constexpr int outputsInAView = 20;
// 16 MiB; read refuses a larger entry before it allocates the memory for it.
constexpr zip_uint64_t maxEntrySize = 16 << 20;
/// A fixed date, so that the same files always give the same archive.
constexpr std::time_t entryTime = 1'000'000'000;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

std::string describe(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

/// The archive shares the source with the caller.
std::shared_ptr<zip> openSource(const Source& source, int flags, void (*close)(zip*)) {
    zip* opened = source ? zip_open_from_source(source.get(), flags, nullptr) : nullptr;
    if (!opened)
        throw ContentError("not a package");
    // A successful open takes over the caller's reference. This adds a second one, so that the
    // closing of the archive and the deleter of the Source each give back their own; after a
    // failed open the caller still holds the only one.
    zip_source_keep(source.get());
    return {opened, close};
}

/// As the painter sizes a picture for the output.
std::int64_t pixelsAt(int length, double scale) {
    return std::max<std::int64_t>(1, std::llround(length * scale / display::pixelsPerUnit));
}

// symbolBytes is indexed without a test, so it must already reach as far as the layer's symbol. A
// layer with neither instance nor picture counts as nothing.
std::int64_t layerBytes(const display::Placement& layer, const std::vector<std::int64_t>& symbolBytes,
                        const std::vector<std::int64_t>& pictureBytes) {
    if (layer.instance)
        return symbolBytes[layer.instance->symbol];
    return layer.picture ? pictureBytes[layer.picture->picture] : 0;
}

/// What the layers that stand together take, on the symbol's costliest frame.
std::int64_t costliestFrame(const display::Symbol& symbol, const std::vector<std::int64_t>& symbolBytes,
                            const std::vector<std::int64_t>& pictureBytes) {
    // Each layer counts from the first frame of each of its ranges, and no longer after the last.
    std::vector<std::pair<int, std::int64_t>> changes;
    for (const display::Placement& layer : symbol.layers) {
        const std::int64_t bytes = layerBytes(layer, symbolBytes, pictureBytes);
        for (const auto& [first, last] : layer.frames.ranges) {
            // An empty range, such as 5 to 3, would otherwise take its bytes off at frame 4 and
            // add them only at 5.
            if (first > last)
                continue;
            changes.emplace_back(first, bytes);
            changes.emplace_back(last + 1, -bytes);
        }
    }
    std::ranges::sort(changes);
    std::int64_t costliest = 0;
    std::int64_t standing = 0;
    for (auto change = changes.begin(); change != changes.end() && change->first <= symbol.frameCount;) {
        // All the changes of one frame are summed before the comparison. With 100 bytes on frames
        // 1 to 3 and 50 on 3 to 5, the changes at 1, 3, 4 and 6 bring the sum to 100, 150, 50 and
        // 0, and the result is 150.
        for (const int frame = change->first; change != changes.end() && change->first == frame; ++change)
            standing += change->second;
        costliest = std::max(costliest, standing);
    }
    return costliest;
}

} // namespace

std::vector<std::int64_t> decodedBytes(const display::Library& library, double scale) {
    std::vector<std::int64_t> pictureBytes;
    for (const display::Picture& picture : library.pictures)
        pictureBytes.push_back(4 * pixelsAt(picture.width, scale) * pixelsAt(picture.height, scale));
    // A symbol holds only those before it, so each is reckoned once, from the bottom up.
    std::vector<std::int64_t> symbolBytes;
    for (const display::Symbol& symbol : library.symbols)
        symbolBytes.push_back(costliestFrame(symbol, symbolBytes, pictureBytes));

    const display::Symbol& root = library.root();
    // Slot 0 and the slot after the last frame take the changes that fall outside. With 3 frames
    // and 100 bytes on 2 to 9, slot 2 gains 100 and slot 4 loses it; the sums are 0, 0, 100, 100,
    // 0, and without the two outer slots 0, 100, 100.
    std::vector<std::int64_t> byFrame(root.frameCount + 2);
    for (const display::Placement& layer : root.layers) {
        const std::int64_t bytes = layerBytes(layer, symbolBytes, pictureBytes);
        for (const auto& [first, last] : layer.frames.ranges) {
            if (first > last)
                continue;
            byFrame[std::min(first, root.frameCount + 1)] += bytes;
            byFrame[std::min(last, root.frameCount) + 1] -= bytes;
        }
    }
    std::partial_sum(byFrame.begin(), byFrame.end(), byFrame.begin());
    byFrame.erase(byFrame.begin());
    byFrame.resize(root.frameCount);
    return byFrame;
}

std::int64_t decodedBytesBudget(double scale) {
    const auto side = [scale](double units) { return std::llround(units * scale); };
    return std::int64_t{outputsInAView} * 4 * side(display::stageBounds.w) * side(display::stageBounds.h);
}

std::shared_ptr<const Archive> Archive::open(const std::filesystem::path& path) {
    int code = 0;
    zip* opened = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (!opened)
        throw ContentError(describe(code));
    auto archive = std::make_shared<Archive>();
    archive->zip_ = {opened, zip_discard};
    return archive;
}

std::shared_ptr<const Archive> Archive::fromBytes(std::string bytes) {
    auto archive = std::make_shared<Archive>();
    // The zip source points into bytes_ without copying, so the string must be in its final place
    // before the source is made.
    archive->bytes_ = std::move(bytes);
    const Source source(zip_source_buffer_create(archive->bytes_.data(), archive->bytes_.size(), 0, nullptr),
                        zip_source_free);
    archive->zip_ = openSource(source, ZIP_RDONLY, zip_discard);
    return archive;
}

std::string Archive::read(const std::string& name) const {
    zip_stat_t facts;
    if (zip_stat(zip_.get(), name.c_str(), 0, &facts) != 0 || facts.size > maxEntrySize)
        throw ContentError(name + " is missing from the package, or too large");
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip_.get(), facts.index, 0),
                                                                  zip_fclose);
    // Asking for one byte more makes the library reach the end, where it tests the checksum.
    std::string bytes(facts.size + 1, '\0');
    // An entry longer than it declares fills the spare byte and fails the first test; a wrong
    // checksum shows as a negative result of the second read.
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != static_cast<zip_int64_t>(facts.size) ||
        zip_fread(file.get(), &bytes.back(), 1) != 0)
        throw ContentError(name + " is damaged");
    bytes.pop_back();
    return bytes;
}

std::shared_ptr<const display::Library> loadLibrary(const std::shared_ptr<const Archive>& archive) {
    auto library = std::make_shared<display::Library>(display::parseLayout(archive->read(layoutFile)));
    // The captured pointer keeps the archive open for as long as this function or a copy of it
    // exists.
    library->readPicture = [archive](const display::Picture& picture) { return archive->read(picture.file); };
    return library;
}

std::shared_ptr<const display::Library> loadLibrary(const std::filesystem::path& package) {
    try {
        return loadLibrary(Archive::open(package));
    } catch (const ContentError& error) {
        throw ContentError(package.string() + ": " + error.what());
    }
}

void checkPicture(const display::Library& library, const display::Picture& picture) {
    checkPicture(library.readPicture(picture), picture);
}

void checkPicture(const std::string& bytes, const display::Picture& picture) {
    decode(bytes, picture);
}

ArchiveFiles filesOf(const display::Library& library) {
    // The map sorts by name, which fixes the order of the entries, and pictures that share a file
    // become one entry.
    ArchiveFiles files{{layoutFile, display::writeLayout(library)}};
    for (const display::Picture& picture : library.pictures)
        files[picture.file] = library.readPicture(picture);
    return files;
}

std::string writeArchive(const ArchiveFiles& files) {
    const Source buffer(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    auto archive = openSource(buffer, ZIP_TRUNCATE, [](zip* written) {
        if (zip_close(written) != 0)
            zip_discard(written);
    });
    for (const auto& [name, bytes] : files) {
        // The source only refers to the bytes, which libzip reads on closing, so files must stay
        // as it is until archive.reset().
        Source entry(zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0), zip_source_free);
        const zip_int64_t added = zip_file_add(archive.get(), name.c_str(), entry.get(), 0);
        if (added < 0)
            throw ContentError(name + " cannot be packed");
        // Once added, the entry belongs to the archive; when adding fails, it is left to the
        // Source to free.
        std::ignore = entry.release();
        const auto index = static_cast<zip_uint64_t>(added);
        zip_set_file_compression(archive.get(), index, name.ends_with(".json") ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
        zip_file_set_mtime(archive.get(), index, entryTime, 0);
    }
    // Closing writes the archive into buffer. The deleter cannot report a failure, so the empty
    // buffer that a failed close leaves is caught by the size test below.
    archive.reset();

    zip_stat_t facts;
    if (zip_source_stat(buffer.get(), &facts) != 0 || facts.size == 0 || zip_source_open(buffer.get()) != 0)
        throw ContentError("the package cannot be written");
    std::string bytes(facts.size, '\0');
    const zip_int64_t read = zip_source_read(buffer.get(), bytes.data(), bytes.size());
    zip_source_close(buffer.get());
    if (read != static_cast<zip_int64_t>(bytes.size()))
        throw ContentError("the package cannot be written");
    return bytes;
}

} // namespace tallowby::platform
