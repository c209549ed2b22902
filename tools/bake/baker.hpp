// From a folder of SVG to a library of clips and pictures. docs/content.md describes the format.
#pragma once

#include "display/library.hpp"

#include <filesystem>

namespace tallowby::bake {

struct Job {
    std::filesystem::path folder;
    std::filesystem::path kit;
    /// Pictures are kept here by the hash of what they were drawn from. Several bakes may share it at once.
    std::filesystem::path cache;
    std::optional<std::string> onlyView;
    /// Told, one call at a time, how many of the pictures that the cache lacked have been drawn.
    std::function<void(std::size_t done, std::size_t total)> progress;
};

/// The library reads its pictures from the cache. Throws BakeError.
display::Library bake(const Job& job);

/// $TALLOWBY_BAKE_CACHE, or else a folder in the user's cache directory.
std::filesystem::path defaultCache();

} // namespace tallowby::bake
