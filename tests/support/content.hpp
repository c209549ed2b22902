// Small content for tests, written as SVG and really baked.
#pragma once

#include "display/library.hpp"

#include <filesystem>
#include <memory>

namespace tallowby::test {

/// A fresh folder that is removed with all in it.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::filesystem::path sourceFolder();
/// Where the programs under test are.
std::filesystem::path buildFolder();

/// Bakes what goes inside the root file, and inside each view's file by its label, with the game's kit.
std::shared_ptr<const display::Library> baked(const std::string& root,
                                              const std::map<std::string, std::string>& views = {});

} // namespace tallowby::test
