// Preloaded into a program, kills it at the n-th call of open, write, flush, fsync, rename or close that concerns
// one file: so a test can see what a crash at each of those moments leaves behind.
//
//   TALLOWBY_KILL_FILE  the file's name; its drafts and copies beside it, whose names begin with it, count too
//   TALLOWBY_KILL_AT    n, from 1; without it nothing is killed
//
// The call that is reached is not carried out.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int fdLimit = 1 << 16;
std::atomic<bool> watched[fdLimit];
std::atomic<long> calls{0};

const char* watchedName() {
    static const char* const name = std::getenv("TALLOWBY_KILL_FILE");
    return name;
}

long killAt() {
    static const long at = [] {
        const char* given = std::getenv("TALLOWBY_KILL_AT");
        return given ? std::atol(given) : 0L;
    }();
    return at;
}

bool concerns(const char* path) {
    const char* name = watchedName();
    if (!name || !path)
        return false;
    const char* slash = std::strrchr(path, '/');
    return std::strncmp(slash ? slash + 1 : path, name, std::strlen(name)) == 0;
}

bool concerns(int fd) {
    return fd >= 0 && fd < fdLimit && watched[fd];
}

bool concerns(FILE* file) {
    return file && concerns(fileno(file));
}

void watch(int fd, bool on) {
    if (fd >= 0 && fd < fdLimit)
        watched[fd] = on;
}

void count() {
    if (++calls == killAt())
        kill(getpid(), SIGKILL);
}

template <class Function>
Function next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

int opened(int fd, const char* path) {
    if (concerns(path))
        watch(fd, true);
    return fd;
}

/// Counts the opening of a path, then opens it.
template <class Open>
int counted(const char* path, Open open) {
    if (concerns(path))
        count();
    return opened(open(), path);
}

FILE* countedFile(const char* path, FILE* (*real)(const char*, const char*), const char* mode) {
    if (concerns(path))
        count();
    FILE* file = real(path, mode);
    if (file)
        opened(fileno(file), path);
    return file;
}

} // namespace

// The mode that follows the flags of a variadic open, where the flags call for one.
#define MODE_AFTER(flags)                                                                                          \
    mode_t mode = 0;                                                                                               \
    if (((flags) & (O_CREAT | O_TMPFILE)) != 0) {                                                                  \
        va_list rest;                                                                                              \
        va_start(rest, flags);                                                                                     \
        mode = static_cast<mode_t>(va_arg(rest, int));                                                             \
        va_end(rest);                                                                                              \
    }

extern "C" {

using Open = int (*)(const char*, int, ...);
using OpenAt = int (*)(int, const char*, int, ...);
using OpenFile = FILE* (*)(const char*, const char*);

int open(const char* path, int flags, ...) {
    MODE_AFTER(flags)
    static const auto real = next<Open>("open");
    return counted(path, [&] { return real(path, flags, mode); });
}

int open64(const char* path, int flags, ...) {
    MODE_AFTER(flags)
    static const auto real = next<Open>("open64");
    return counted(path, [&] { return real(path, flags, mode); });
}

int openat(int folder, const char* path, int flags, ...) {
    MODE_AFTER(flags)
    static const auto real = next<OpenAt>("openat");
    return counted(path, [&] { return real(folder, path, flags, mode); });
}

int openat64(int folder, const char* path, int flags, ...) {
    MODE_AFTER(flags)
    static const auto real = next<OpenAt>("openat64");
    return counted(path, [&] { return real(folder, path, flags, mode); });
}

FILE* fopen(const char* path, const char* mode) {
    static const auto real = next<OpenFile>("fopen");
    return countedFile(path, real, mode);
}

FILE* fopen64(const char* path, const char* mode) {
    static const auto real = next<OpenFile>("fopen64");
    return countedFile(path, real, mode);
}

ssize_t write(int fd, const void* bytes, size_t size) {
    if (concerns(fd))
        count();
    static const auto real = next<ssize_t (*)(int, const void*, size_t)>("write");
    return real(fd, bytes, size);
}

size_t fwrite(const void* items, size_t size, size_t count_, FILE* file) {
    if (concerns(file))
        count();
    static const auto real = next<size_t (*)(const void*, size_t, size_t, FILE*)>("fwrite");
    return real(items, size, count_, file);
}

int fflush(FILE* file) {
    if (concerns(file))
        count();
    static const auto real = next<int (*)(FILE*)>("fflush");
    return real(file);
}

int fsync(int fd) {
    if (concerns(fd))
        count();
    static const auto real = next<int (*)(int)>("fsync");
    return real(fd);
}

int fdatasync(int fd) {
    if (concerns(fd))
        count();
    static const auto real = next<int (*)(int)>("fdatasync");
    return real(fd);
}

int rename(const char* from, const char* to) {
    if (concerns(from) || concerns(to))
        count();
    static const auto real = next<int (*)(const char*, const char*)>("rename");
    return real(from, to);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    if (concerns(from) || concerns(to))
        count();
    static const auto real = next<int (*)(int, const char*, int, const char*)>("renameat");
    return real(fromFolder, from, toFolder, to);
}

int close(int fd) {
    if (concerns(fd)) {
        count();
        watch(fd, false);
    }
    static const auto real = next<int (*)(int)>("close");
    return real(fd);
}

int fclose(FILE* file) {
    if (concerns(file)) {
        count();
        watch(fileno(file), false);
    }
    static const auto real = next<int (*)(FILE*)>("fclose");
    return real(file);
}

} // extern "C"
