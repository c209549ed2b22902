#include "platform/pixels.hpp"

#include "tests/support/content.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <set>

namespace tallowby::platform {
namespace {

struct Difference {
    int largest = 0;
    double mean = 0;
};

/// Of alpha, and of colour as far as it shows through its alpha.
Difference differenceOf(const SDL_Surface& one, const SDL_Surface& other) {
    int largest = 0;
    double sum = 0;
    for (int y = 0; y < one.h; ++y)
        for (int x = 0; x < one.w; ++x) {
            const auto at = [&](const SDL_Surface& surface) {
                return static_cast<const std::uint32_t*>(surface.pixels)[y * surface.pitch / 4 + x];
            };
            const std::uint32_t a = at(one);
            const std::uint32_t b = at(other);
            const auto alpha = static_cast<int>(std::min(a, b) >> 24);
            for (int shift = 0; shift < 32; shift += 8) {
                const int difference =
                    std::abs(static_cast<int>(a >> shift & 0xff) - static_cast<int>(b >> shift & 0xff));
                const int shown = shift == 24 ? difference : difference * alpha / 255;
                largest = std::max(largest, shown);
                sum += shown;
            }
        }
    return {largest, sum / (4.0 * one.w * one.h)};
}

// Pictures kept as planes until they are drawn must look as those decoded straight to a surface, opaque or not,
// at their own size and scaled, odd sizes included.
TEST(Planes, UnpackToWhatTheDecoderGivesASurface) {
    const auto library = test::baked(R"svg(
        <defs><linearGradient id="sky" x2="1" y2="1"><stop stop-color="#1a3c8f"/><stop offset="1" stop-color="#f2b33d"/></linearGradient></defs>
        <rect width="1200" height="675" fill="url(#sky)"/><circle cx="150" cy="100" r="60" fill="#c0392b"/>
        <g t:name="glass" transform="translate(400 0)"><circle cx="40" cy="40" r="37" fill="#2e8b57" opacity=".6"/>
          <rect x="10" y="30" width="61" height="9" fill="#fff"/></g>)svg");
    std::set<bool> kinds;
    for (const display::Picture& picture : library->pictures) {
        kinds.insert(picture.opaque);
        const std::string bytes = library->readPicture(picture);
        for (const SDL_Point size : {SDL_Point{picture.width, picture.height},
                                     SDL_Point{picture.width * 5 / 8 | 1, picture.height * 5 / 8 | 1}}) {
            const Planes planes = decodePlanes(bytes, picture, size);
            EXPECT_EQ(planes.bytes(), Planes::bytesFor(size, !picture.opaque));
            EXPECT_LT(planes.bytes() * 3, std::size_t{8} * size.x * size.y) << "not smaller than a surface";
            const sdl::Surface unpacked = planes.unpacked();
            const sdl::Surface direct = decode(bytes, picture, size);
            ASSERT_EQ(unpacked->w, direct->w);
            ASSERT_EQ(unpacked->h, direct->h);
            // Scaled, the decoder gives each pixel a colour sample of its own, where planes keep one for four: an
            // edge between two colours may differ by a pixel's breadth.
            const Difference difference = differenceOf(*unpacked, *direct);
            EXPECT_LE(difference.mean, 1) << picture.file << " at " << size.x << "x" << size.y;
            EXPECT_LE(difference.largest, size.x == picture.width ? 3 : 64);
        }
    }
    EXPECT_EQ(kinds.size(), 2u) << "both an opaque picture and a clear one";
}

} // namespace
} // namespace tallowby::platform
