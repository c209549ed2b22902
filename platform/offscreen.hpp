// The game's own renderer, drawing into memory at the stage's size.
#pragma once

#include "display/draw_list.hpp"

#include <filesystem>

namespace tallowby::platform {

class Offscreen {
public:
    explicit Offscreen(const std::filesystem::path& fonts);
    ~Offscreen();

    /// Draws, and returns the colour at a point as 0xRRGGBB.
    std::uint32_t colourAt(const display::DrawList& list, display::Point at);
    /// Draws, with a thin line around each of the boxes. Throws when the file cannot be written.
    void savePng(const display::DrawList& list, const std::filesystem::path& file,
                 const std::vector<display::Rect>& outlined = {});

private:
    struct Target;
    std::unique_ptr<Target> target_;
};

/// Lays small copies of the pictures out on one PNG. Throws when a file cannot be read or written.
void saveSheet(const std::vector<std::filesystem::path>& pictures, const std::filesystem::path& file);

} // namespace tallowby::platform
