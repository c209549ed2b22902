// Small content for tests, written as SVG and really baked.
#pragma once

#include "display/library.hpp"
#include "tests/support/scratch_folder.hpp"

#include <filesystem>
#include <memory>

namespace tallowby::test {

std::filesystem::path sourceFolder();

/// Bakes what goes inside the root file, and inside each view's file by its label, with the game's kit.
std::shared_ptr<const display::Library> baked(const std::string& root,
                                              const std::map<std::string, std::string>& views = {});

} // namespace tallowby::test
