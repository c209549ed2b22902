// Whole files, and the places where the game keeps them.
#pragma once

#include <filesystem>
#include <limits>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <system_error>

namespace tallowby::platform {

/// Why a file that is there was not read.
enum class FileRefusal { NotRegular = 1, TooLarge };
std::error_code make_error_code(FileRefusal refusal);

/// Reads a regular file, or the one that a link leads to, without ever waiting for it. Anything else (a pipe, a
/// device) is refused, and so is a file of more than `limit` bytes, each with a FileRefusal as the code. A folder
/// gives EISDIR, and a stop request between two blocks ECANCELED. Throws std::system_error.
std::string readFile(const std::filesystem::path& path, std::size_t limit = std::numeric_limits<std::size_t>::max(),
                     const std::stop_token& stop = {});

enum class Durability { Synced, Cached };

/// Writes beside the file and renames, so that a reader or a crash finds the old file or the new one, whole.
/// `Cached` skips the wait for the disk. Makes the folder if need be. Throws std::system_error.
void replaceFile(const std::filesystem::path& path, std::string_view bytes,
                 Durability durability = Durability::Synced);

/// Removes the drafts that a replaceFile of this file left when it was killed, if their process is gone.
void removeDrafts(const std::filesystem::path& path);

class FolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Holds a folder for this process alone while it lives, where the file system allows, and makes it if need be: a
/// folder that cannot be made or locked is simply not held. Throws FolderInUse if another process holds it.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int fd_ = -1;
};

enum class UserDirectory { Data, Config, Cache };

/// The game's own folder within one of the user's XDG directories. It may not exist yet.
std::filesystem::path userDirectory(UserDirectory kind);
/// Where the packages, fonts and music are: found from the running program, in a build tree or once installed.
std::filesystem::path resourceDirectory();

} // namespace tallowby::platform

template <>
struct std::is_error_code_enum<tallowby::platform::FileRefusal> : std::true_type {};
