// Whole files, and the places where the game keeps them.
#pragma once

#include <filesystem>
#include <string>

namespace tallowby::platform {

/// Throws std::system_error.
std::string readFile(const std::filesystem::path& path);

enum class Durability { Synced, Cached };

/// Writes beside the file and renames, so that a reader or a crash finds the old file or the new one, whole.
/// `Cached` skips the wait for the disk. Makes the folder if need be. Throws std::system_error.
void replaceFile(const std::filesystem::path& path, std::string_view bytes,
                 Durability durability = Durability::Synced);

enum class UserDirectory { Data, Config, Cache };

/// The game's own folder within one of the user's XDG directories. It may not exist yet.
std::filesystem::path userDirectory(UserDirectory kind);
/// Where the packages, fonts and music are: found from the running program, in a build tree or once installed.
std::filesystem::path resourceDirectory();

} // namespace tallowby::platform
