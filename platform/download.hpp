// Reads what stands at an https, http or file address.
#pragma once

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <stop_token>
#include <string>

namespace tallowby::platform {

inline constexpr std::size_t maxDownloadSize = 64 << 20;

class DownloadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// When a server is given up for one that does not answer.
struct DownloadLimits {
    std::chrono::milliseconds connecting{10'000};
    long slowestBytesPerSecond = 1024;
    std::chrono::seconds slowFor{20}; ///< How long it may be slower than that.
};

/// Blocks until the whole body is there, or it is given up for the limits or because `stop` is requested: never
/// call it on the game's thread. Certificates are checked, and a redirect never leads to a file. A file address
/// must name a regular file. Throws DownloadError.
std::string download(const std::string& address, const std::stop_token& stop = {},
                     const DownloadLimits& limits = {});

std::string fileAddress(const std::filesystem::path& file);

} // namespace tallowby::platform
