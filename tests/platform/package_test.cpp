/*
 * Checks how many bytes of decoded pictures each view of a room may need, first on a small library
 * with known sums and then on the packs of rooms 1 to 15, which must stay within the budget.
 */
#include "platform/package.hpp"

#include "platform/files.hpp"

#include <gmock/gmock.h>

namespace tallowby::test {
namespace {

using display::FrameSet;
using display::Placement;
using display::Symbol;

Placement picture(std::size_t index, FrameSet frames, display::Matrix matrix = {}) {
    return {.frames = std::move(frames), .picture = display::PicturePlacement{index, matrix}, .instance = {}};
}

FrameSet on(int first, int last) {
    return {{{first, last}}};
}

// A view counts every picture that may stand in it, whole and at the screen's scale, and each prop on the costliest
// of its frames.
TEST(Package, AViewCountsThePicturesThatMayStandInIt) {
    display::Library library;
    library.pictures = {{.file = "small", .width = 160, .height = 80},
                        {.file = "large", .width = 320, .height = 160}};
    constexpr std::int64_t small = 160 * 80 * 4;
    constexpr std::int64_t large = 320 * 160 * 4;
    // This prop shows the large picture on its first frame and the small one on its second, so it
    // counts as large: 320 × 160 × 4 = 204,800 bytes.
    library.symbols.push_back({.frameCount = 2, .layers = {picture(1, on(1, 1)), picture(0, on(2, 2))}});
    const auto prop = [](FrameSet frames, bool hidden) {
        return Placement{.frames = std::move(frames),
                         .picture = {},
                         .instance = display::InstancePlacement{.symbol = 0, .hidden = hidden}};
    };
    // View 2 counts its picture whole despite the scaling to a hundredth, view 3 counts a hidden
    // prop, and the range from 4 to 2 is empty, which leaves view 4 at 0.
    library.symbols.push_back(
        {.frameCount = 4,
         .layers = {prop(on(1, 1), false), picture(0, on(2, 3), display::Matrix::scaling(0.01, 0.01)),
                    prop(on(3, 3), true), picture(0, on(4, 2))}});

    EXPECT_THAT(platform::decodedBytes(library, display::pixelsPerUnit),
                testing::ElementsAre(large, small, small + large, 0));
    // Twice the scale doubles width and height, so each sum grows fourfold.
    EXPECT_THAT(platform::decodedBytes(library, 2 * display::pixelsPerUnit),
                testing::ElementsAre(4 * large, 4 * small, 4 * (small + large), 0));
}

// A fetched room is held to this budget, and so are the game's own rooms.
TEST(Package, EveryBuiltInViewKeepsToTheBudget) {
    const std::int64_t budget = platform::decodedBytesBudget(display::pixelsPerUnit);
    for (int room = 1; room <= 15; ++room) {
        const std::string name = (room < 10 ? "room0" : "room") + std::to_string(room);
        const auto library = platform::loadLibrary(platform::resourceDirectory() / (name + ".pack"));
        const std::vector<std::int64_t> bytes = platform::decodedBytes(*library, display::pixelsPerUnit);
        for (const auto& [label, frame] : library->root().labels)
            EXPECT_LE(bytes.at(frame - 1), budget) << name << " " << label;
    }
}

} // namespace
} // namespace tallowby::test
