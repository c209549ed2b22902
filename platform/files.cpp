#include "platform/files.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <memory>

namespace tallowby::platform {

namespace fs = std::filesystem;

namespace {

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

std::system_error lastError(const fs::path& path) {
    return {errno, std::generic_category(), path};
}

} // namespace

std::string readFile(const fs::path& path) {
    const File file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file)
        throw lastError(path);
    std::string bytes;
    std::array<char, 1 << 16> block{};
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get()))
        bytes.append(block.data(), count);
    if (std::ferror(file.get()))
        throw lastError(path);
    return bytes;
}

void replaceFile(const fs::path& path, std::string_view bytes, Durability durability) {
    fs::create_directories(fs::absolute(path).parent_path());
    const fs::path draft = path.string() + "." + std::to_string(getpid()) + ".tmp";
    const File file(std::fopen(draft.c_str(), "wb"), std::fclose);
    const bool replaced = file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
                          std::fflush(file.get()) == 0 &&
                          (durability == Durability::Cached || fsync(fileno(file.get())) == 0) &&
                          std::rename(draft.c_str(), path.c_str()) == 0;
    if (!replaced) {
        const int cause = errno;
        unlink(draft.c_str());
        throw std::system_error(cause, std::generic_category(), path);
    }
    // Until its folder is synced too, the rename itself may be lost with the power.
    if (durability == Durability::Synced) {
        const int folder = open(fs::absolute(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder >= 0) {
            fsync(folder);
            close(folder);
        }
    }
}

fs::path userDirectory(UserDirectory kind) {
    constexpr std::pair<const char*, const char*> places[] = {
        {"XDG_DATA_HOME", ".local/share"}, {"XDG_CONFIG_HOME", ".config"}, {"XDG_CACHE_HOME", ".cache"}};
    const auto [variable, belowHome] = places[static_cast<std::size_t>(kind)];
    const char* chosen = std::getenv(variable);
    const char* home = std::getenv("HOME");
    return (chosen && fs::path(chosen).is_absolute() ? fs::path(chosen) : fs::path(home ? home : ".") / belowHome) /
           "tallowby";
}

fs::path resourceDirectory() {
    const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
    const fs::path program = base ? base.get() : ".";
    const fs::path built = program / "share/tallowby";
    return fs::exists(built) ? built : (program / "../share/tallowby").lexically_normal();
}

} // namespace tallowby::platform
