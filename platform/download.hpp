// Reads what stands at an https, http or file address.
#pragma once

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

/// Blocks, with no time limit, until the whole body is there or `stop` is requested: never call it on the game's
/// thread. Certificates are checked, and a redirect never leads to a file. Throws DownloadError.
std::string download(const std::string& address, const std::stop_token& stop = {});

std::string fileAddress(const std::filesystem::path& file);

} // namespace tallowby::platform
