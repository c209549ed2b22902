/*
 * Reads and replaces whole files, locks folders and finds the game's own, mostly through POSIX
 * calls. `replaceFile` fills a draft named after the running process and renames it over the old
 * file, while `removeDrafts` takes such names apart to clear what dead processes left, so it must
 * change along with `draftOf`. Reading and replacing report failures as std::system_error, but
 * `FolderLock` throws FolderInUse only when the folder is held elsewhere.
 */
#include "platform/files.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <memory>
#include <utility>

namespace tallowby::platform {

namespace fs = std::filesystem;

namespace {

std::system_error lastError(const fs::path& path) {
    return {errno, std::generic_category(), path};
}

/// Closes on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    /// Whether the file and all that was written to it closed sound.
    bool close() { return ::close(std::exchange(fd_, -1)) == 0; }

private:
    // -1 after a failed open or after `close()`, which keeps the destructor from closing a number
    // that may by then belong to another file.
    int fd_;
};

class RefusalCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "file refusal"; }
    std::string message(int refusal) const override {
        switch (static_cast<FileRefusal>(refusal)) {
        case FileRefusal::NotRegular:
            return "not a regular file";
        case FileRefusal::TooLarge:
            return "too large";
        }
        return "refused";
    }
};

// The draft lies beside the file because a rename cannot cross file systems. For process 1234,
// `save` gives `save.1234.tmp`.
fs::path draftOf(const fs::path& path, pid_t writer) {
    return path.string() + "." + std::to_string(writer) + ".tmp";
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

std::error_code make_error_code(FileRefusal refusal) {
    // Error categories are compared by address, so every code has to refer to this one object.
    static const RefusalCategory category;
    return {static_cast<int>(refusal), category};
}

std::string readFile(const fs::path& path, std::size_t limit, const std::stop_token& stop) {
    // Opening a pipe without O_NONBLOCK would wait for a writer.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status {};
    // Asking the open descriptor, not the path, makes sure that the checks concern the very file
    // that is read.
    if (!file || fstat(file.get(), &status) != 0)
        throw lastError(path);
    if (S_ISDIR(status.st_mode))
        throw std::system_error(EISDIR, std::generic_category(), path);
    if (!S_ISREG(status.st_mode))
        throw std::system_error(FileRefusal::NotRegular, path);
    if (static_cast<std::uintmax_t>(status.st_size) > limit)
        throw std::system_error(FileRefusal::TooLarge, path);

    std::string bytes;
    std::array<char, 1 << 16> block{};
    for (;;) {
        if (stop.stop_requested())
            throw std::system_error(ECANCELED, std::generic_category(), path);
        const ssize_t count = read(file.get(), block.data(), block.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            throw lastError(path);
        if (count == 0)
            return bytes;
        // The file may have grown since it was measured.
        if (static_cast<std::size_t>(count) > limit - bytes.size())
            throw std::system_error(FileRefusal::TooLarge, path);
        bytes.append(block.data(), static_cast<std::size_t>(count));
    }
}

void replaceFile(const fs::path& path, std::string_view bytes, Durability durability) {
    fs::create_directories(fs::absolute(path).parent_path());
    const fs::path draft = draftOf(path, getpid());
    Descriptor file(open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666));
    // The chain stops at the first failure and leaves its `errno` for the code below. Syncing has
    // to come before the rename, or after a power cut the new name might lead to a file without
    // its bytes.
    const bool replaced = file && writeAll(file.get(), bytes) &&
                          (durability == Durability::Cached || fsync(file.get()) == 0) && file.close() &&
                          std::rename(draft.c_str(), path.c_str()) == 0;
    if (!replaced) {
        // Saved first, since `unlink` may overwrite `errno`.
        const int cause = errno;
        unlink(draft.c_str());
        throw std::system_error(cause, std::generic_category(), path);
    }
    // Until its folder is synced too, the rename itself may be lost with the power.
    if (durability == Durability::Synced) {
        const Descriptor folder(open(fs::absolute(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (folder)
            fsync(folder.get());
    }
}

void removeDrafts(const fs::path& path) {
    const std::string prefix = path.filename().string() + ".";
    constexpr std::string_view suffix = ".tmp";
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(fs::absolute(path).parent_path(), error)) {
        const std::string name = entry.path().filename();
        if (!name.starts_with(prefix) || !name.ends_with(suffix))
            continue;
        // `save.1234.tmp` leaves `1234`. For `save.tmp` the length wraps round and `tmp` is left,
        // which the digit check turns away. Nine digits always fit an int, so `stoi` cannot throw.
        const std::string writer = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
        if (writer.empty() || writer.size() > 9 ||
            !std::ranges::all_of(writer, [](unsigned char c) { return std::isdigit(c) != 0; }))
            continue;
        const pid_t pid = std::stoi(writer);
        // Signal 0 only asks whether the process exists. A live process of another user gives
        // EPERM instead of ESRCH, and its draft stays.
        if (kill(pid, 0) != 0 && errno == ESRCH)
            fs::remove(entry.path(), error);
    }
}

FolderLock::FolderLock(const fs::path& folder) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    // Without O_CLOEXEC, a program started from the game would inherit the descriptor and could
    // keep the folder locked after the game has ended.
    fd_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The lock goes with the process, however it ends.
    if (fd_ >= 0 && flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        const int cause = errno;
        ::close(std::exchange(fd_, -1));
        if (cause == EWOULDBLOCK)
            throw FolderInUse(folder.string() + " is in use by another copy of the game");
    }
}

FolderLock::~FolderLock() {
    if (fd_ >= 0)
        ::close(fd_);
}

fs::path userDirectory(UserDirectory kind) {
    // Indexed by the value of UserDirectory, so both must keep the same order.
    constexpr std::pair<const char*, const char*> places[] = {
        {"XDG_DATA_HOME", ".local/share"}, {"XDG_CONFIG_HOME", ".config"}, {"XDG_CACHE_HOME", ".cache"}};
    const auto [variable, belowHome] = places[static_cast<std::size_t>(kind)];
    const char* chosen = std::getenv(variable);
    const char* home = std::getenv("HOME");
    // A relative path in the variable counts as unset. With HOME as `/home/a` and no
    // XDG_DATA_HOME, Data gives `/home/a/.local/share/tallowby`.
    return (chosen && fs::path(chosen).is_absolute() ? fs::path(chosen) : fs::path(home ? home : ".") / belowHome) /
           "tallowby";
}

fs::path resourceDirectory() {
    const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
    const fs::path program = base ? base.get() : ".";
    const fs::path built = program / "share/tallowby";
    // A program in `/usr/bin/` without the first folder gives `/usr/share/tallowby`, with the `..`
    // folded away as text.
    return fs::exists(built) ? built : (program / "../share/tallowby").lexically_normal();
}

} // namespace tallowby::platform
