// A package is a zip archive that holds `layout.json` and the pictures it names. Nothing is unpacked to disk.
#pragma once

#include "display/library.hpp"

#include <filesystem>
#include <memory>

struct zip;

namespace tallowby::platform {

/// Every function throws display::ContentError when the archive is missing or damaged.
class Archive {
public:
    static std::shared_ptr<const Archive> open(const std::filesystem::path& path);
    static std::shared_ptr<const Archive> fromBytes(std::string bytes);

    std::string read(const std::string& name) const;

private:
    std::string bytes_;
    std::shared_ptr<zip> zip_;
};

/// The library keeps the archive open, and reads each picture only when asked.
std::shared_ptr<const display::Library> loadLibrary(const std::shared_ptr<const Archive>& archive);
/// The same for a package on disk. A complaint names the file.
std::shared_ptr<const display::Library> loadLibrary(const std::filesystem::path& package);
/// Decodes the picture, and throws display::ContentError if it could not be drawn.
void checkPicture(const display::Library& library, const display::Picture& picture);
/// The same for a picture's bytes, already read.
void checkPicture(const std::string& bytes, const display::Picture& picture);

/// The memory that the painter's pictures take to show the root on each of its frames, from the first, on an output
/// of `scale` pixels to the stage unit. Each picture that may stand there is decoded whole, at its own size times
/// the output's scale, however little of it is seen; a prop counts on its costliest frame, and a hidden one counts
/// too.
std::vector<std::int64_t> decodedBytes(const display::Library& library, double scale);
/// What any one view may take, on the same output: a few times the output itself.
std::int64_t decodedBytesBudget(double scale);

using ArchiveFiles = std::map<std::string, std::string>;

ArchiveFiles filesOf(const display::Library& library);
std::string writeArchive(const ArchiveFiles& files);

} // namespace tallowby::platform
