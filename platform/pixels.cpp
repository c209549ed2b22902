/*
 * Decodes WebP bytes into ARGB surfaces, or into compact colour planes that are unpacked into such
 * a surface later, and scales, transforms and outlines surfaces in software. Both ways of decoding
 * allocate the target first, let decoderFor check the header and set the scaling, point the
 * configuration at the target's memory, and then call run. Alpha is kept apart from the colours,
 * not multiplied into them. Bytes that do not decode end in display::ContentError, and failures of
 * SDL in std::runtime_error.
 */
#include "platform/pixels.hpp"

#include <webp/decode.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tallowby::platform {

namespace {

std::uint32_t* row(const SDL_Surface& surface, int y) {
    // The pitch counts bytes and the pointer steps in pixels of four bytes, hence the division.
    // The product is widened first so that a large surface cannot overflow an int.
    return static_cast<std::uint32_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch / 4;
}

// Everything outside the surface reads as clear, so sample fades out at the edges and halo can
// look into its margin without checks of its own.
std::uint32_t pixelOrClear(const SDL_Surface& surface, int x, int y) {
    return x >= 0 && y >= 0 && x < surface.w && y < surface.h ? row(surface, y)[x] : 0;
}

/// Each neighbour counts by its alpha, so that the colour under clear pixels leaves no fringe.
std::uint32_t sample(const SDL_Surface& source, display::Point at) {
    // Pixel centres lie at halves. At x = 3.25 this gives 2.75, so left is 2 and across is 12:
    // pixel 2 counts 4 sixteenths and pixel 3 counts 12. Rounding down, not towards zero, keeps
    // this right just left of the surface, where left must be -1.
    const int left = static_cast<int>(std::floor(at.x - 0.5));
    const int top = static_cast<int>(std::floor(at.y - 0.5));
    const auto across = static_cast<std::uint32_t>((at.x - 0.5 - left) * 16);
    const auto down = static_cast<std::uint32_t>((at.y - 0.5 - top) * 16);
    std::uint32_t alpha = 0, red = 0, green = 0, blue = 0;
    for (int corner = 0; corner < 4; ++corner) {
        const std::uint32_t pixel = pixelOrClear(source, left + corner % 2, top + corner / 2);
        // Without alpha the four weights add up to 256. With it, alpha reaches at most 65280 and
        // each colour sum 16646400, well within 32 bits.
        const std::uint32_t weight =
            (corner % 2 ? across : 16 - across) * (corner / 2 ? down : 16 - down) * (pixel >> 24);
        alpha += weight;
        red += weight * (pixel >> 16 & 0xff);
        green += weight * (pixel >> 8 & 0xff);
        blue += weight * (pixel & 0xff);
    }
    // The shift takes out the 256 of the weights, so four opaque pixels give 65280 >> 8 = 255.
    // Colours are divided by the summed alpha instead, which also undoes the weighting by alpha.
    return alpha == 0 ? 0 : alpha >> 8 << 24 | red / alpha << 16 | green / alpha << 8 | blue / alpha;
}

/// Blurs along the rows and returns the result turned over its diagonal, so that two calls blur both ways.
std::vector<int> blurAndTranspose(const std::vector<int>& values, int width, int height, int radius) {
    std::vector<int> result(values.size());
    for (int y = 0; y < height; ++y) {
        const auto at = [&](int x) { return x >= 0 && x < width ? values[y * width + x] : 0; };
        int sum = 0;
        // The sum slides along the row, gaining one value and losing one at each step, so the cost
        // does not grow with the radius. It starts at -radius to fill the window before the first
        // result: with radius 1, x = -1 adds value 0 and x = 0 adds value 1. Values beyond the
        // ends count as 0, so the blur fades there.
        for (int x = -radius; x < width; ++x) {
            sum += at(x + radius) - at(x - radius - 1);
            if (x >= 0)
                result[x * height + y] = sum / (2 * radius + 1);
        }
    }
    return result;
}

/// A decoder set to the picture's bytes, which must be the picture that the layout describes, and to the size.
WebPDecoderConfig decoderFor(const std::string& bytes, const display::Picture& picture, SDL_Point size) {
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config) ||
        WebPGetFeatures(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), &config.input) !=
            VP8_STATUS_OK ||
        config.input.width != picture.width || config.input.height != picture.height)
        throw display::ContentError(picture.file + " is not the picture that the layout describes");
    config.options.use_scaling = size.x != picture.width || size.y != picture.height;
    config.options.scaled_width = size.x;
    config.options.scaled_height = size.y;
    // The decoder writes into memory that the caller owns, so there is no buffer of its own to
    // free. The caller must still set the colour space, pointers, strides and sizes before run.
    config.output.is_external_memory = 1;
    return config;
}

void run(const std::string& bytes, const display::Picture& picture, WebPDecoderConfig& config) {
    if (WebPDecode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), &config) != VP8_STATUS_OK)
        throw display::ContentError(picture.file + " is damaged");
}

} // namespace

sdl::Surface decode(const std::string& bytes, const display::Picture& picture, std::optional<SDL_Point> size) {
    sdl::Surface surface = sdl::blankSurface(size ? size->x : picture.width, size ? size->y : picture.height);
    WebPDecoderConfig config = decoderFor(bytes, picture, {surface->w, surface->h});
    config.options.use_threads = size && picture.opaque;
    // The bytes blue, green, red, alpha make up one ARGB8888 value on a little-endian machine.
    config.output.colorspace = MODE_BGRA;
    config.output.u.RGBA = {static_cast<std::uint8_t*>(surface->pixels), surface->pitch,
                            static_cast<std::size_t>(surface->pitch) * surface->h};
    run(bytes, picture, config);
    return surface;
}

Planes::Planes(SDL_Point size, bool alpha) : size_(size), hasAlpha_(alpha), bytes_(bytesFor(size, alpha)) {}

std::size_t Planes::bytesFor(SDL_Point size, bool alpha) {
    const auto pixels = static_cast<std::size_t>(size.x) * size.y;
    // Odd sizes round up, so that the last column and row have colour too. An opaque picture of 5
    // by 3 takes 15 + 2 * (3 * 2) = 27 bytes, and 42 with alpha.
    const auto colours = static_cast<std::size_t>((size.x + 1) / 2) * ((size.y + 1) / 2);
    return pixels + 2 * colours + (alpha ? pixels : 0);
}

/// One row of a colour plane at full width, blended from the two nearest rows of samples, three parts near to one
/// part far each way, as the decoder itself blends them. In sixteenths.
void spread(const std::uint8_t* near, const std::uint8_t* far, int samples, std::vector<int>& across,
            std::vector<int>& out) {
    for (int x = 0; x < samples; ++x)
        across[x + 1] = 3 * near[x] + far[x];
    // The end samples are repeated beyond both ends, so that the loop below needs no special case
    // for the first and last pixel.
    across[0] = across[1];
    across[samples + 1] = across[samples];
    for (int x = 0; x < samples; ++x) {
        // The left pixel of a pair leans on the sample before and the right one on the sample
        // after; the 8 rounds when the caller shifts by 4. Between samples 100 and 200, alike in
        // both rows, the two pixels come to 2008 >> 4 = 125 and 2808 >> 4 = 175.
        out[2 * x] = 3 * across[x + 1] + across[x] + 8;
        out[2 * x + 1] = 3 * across[x + 1] + across[x + 2] + 8;
    }
}

sdl::Surface Planes::unpacked() const {
    sdl::Surface surface = sdl::blankSurface(size_.x, size_.y);
    const int width = size_.x; // A local, so that the loops know their length.
    const int samples = colourPitch();
    const std::uint8_t* blue = bytes_.data() + colourStart();
    const std::uint8_t* red = blue + static_cast<std::ptrdiff_t>(samples) * colourRows();
    const std::uint8_t* alphas = hasAlpha_ ? bytes_.data() + alphaStart() : nullptr;
    std::vector<int> across(samples + 2);
    std::vector<int> u(2 * samples);
    std::vector<int> v(2 * samples);
    for (int y = 0; y < size_.y; ++y) {
        const int near = y / 2;
        // Even rows blend with the colour row above and odd ones with the row below: row 3 has
        // near 1 and far 2. Clamping makes the first and last rows blend with themselves.
        const int far = std::clamp(y % 2 ? near + 1 : near - 1, 0, colourRows() - 1);
        spread(blue + near * samples, blue + far * samples, samples, across, u);
        spread(red + near * samples, red + far * samples, samples, across, v);
        std::uint32_t* out = row(*surface, y);
        const std::uint8_t* luma = bytes_.data() + static_cast<std::ptrdiff_t>(y) * size_.x;
        const std::uint8_t* alphaRow = alphas ? alphas + static_cast<std::ptrdiff_t>(y) * size_.x : nullptr;
        // Studio-range colour, in fixed point with 14 bits of fraction.
        for (int x = 0; x < width; ++x) {
            // Brightness runs from 16 to 235: 16 comes to 0 and 235 to 255 after the shift. The 1
            // << 13 is half a unit, for rounding, and carries into all three colours.
            const int brightness = 19077 * luma[x] - 19077 * 16 + (1 << 13);
            const int cb = (u[x] >> 4) - 128;
            const int cr = (v[x] >> 4) - 128;
            const int r = std::clamp((brightness + 26149 * cr) >> 14, 0, 255);
            const int g = std::clamp((brightness - 6419 * cb - 13320 * cr) >> 14, 0, 255);
            const int b = std::clamp((brightness + 33050 * cb) >> 14, 0, 255);
            out[x] = 0xff000000u | static_cast<std::uint32_t>(r << 16 | g << 8 | b);
        }
        if (alphaRow)
            for (int x = 0; x < width; ++x)
                out[x] = (out[x] & 0xffffffu) | std::uint32_t{alphaRow[x]} << 24;
    }
    return surface;
}

Planes decodePlanes(const std::string& bytes, const display::Picture& picture, SDL_Point size) {
    Planes planes(size, !picture.opaque);
    WebPDecoderConfig config = decoderFor(bytes, picture, size);
    config.output.colorspace = planes.hasAlpha_ ? MODE_YUVA : MODE_YUV;
    const auto colourBytes = static_cast<std::size_t>(planes.colourPitch()) * planes.colourRows();
    std::uint8_t* colour = planes.bytes_.data() + planes.colourStart();
    // These pointers lead into the vector inside planes, which must not be resized before run has
    // returned.
    config.output.u.YUVA = {.y = planes.bytes_.data(),
                            .u = colour,
                            .v = colour + colourBytes,
                            .a = planes.hasAlpha_ ? planes.bytes_.data() + planes.alphaStart() : nullptr,
                            .y_stride = size.x,
                            .u_stride = planes.colourPitch(),
                            .v_stride = planes.colourPitch(),
                            .a_stride = planes.hasAlpha_ ? size.x : 0,
                            .y_size = static_cast<std::size_t>(size.x) * size.y,
                            .u_size = colourBytes,
                            .v_size = colourBytes,
                            .a_size = planes.hasAlpha_ ? static_cast<std::size_t>(size.x) * size.y : 0};
    run(bytes, picture, config);
    return planes;
}

sdl::Surface resized(sdl::Surface source, int width, int height) {
    while (source->w != width || source->h != height) {
        // Linear sampling skips pixels when it shrinks by more than half, so a larger step is taken in halves.
        sdl::Surface step = sdl::blankSurface(std::max(width, source->w / 2), std::max(height, source->h / 2));
        if (SDL_SoftStretchLinear(source.get(), nullptr, step.get(), nullptr) != 0)
            sdl::fail("resize a picture");
        source = std::move(step);
    }
    return source;
}

sdl::Surface warped(const SDL_Surface& source, const display::Matrix& transform, const SDL_Rect& area) {
    sdl::Surface result = sdl::blankSurface(area.w, area.h);
    // Works backwards from each output pixel's centre to the source, so that no gaps appear.
    // Points more than a pixel outside would sample as clear anyway, and skipping them also keeps
    // the conversions to int in sample within range. A transform without an inverse leaves the
    // result clear.
    const display::Rect reach{-1, -1, source.w + 2.0, source.h + 2.0};
    if (const auto back = transform.inverse())
        for (int y = 0; y < area.h; ++y)
            for (int x = 0; x < area.w; ++x)
                if (const auto at = (*back)(display::Point{area.x + x + 0.5, area.y + y + 0.5}); reach.contains(at))
                    row(*result, y)[x] = sample(source, at);
    return result;
}

sdl::Surface halo(const SDL_Surface& source, int margin, double strength, int passes) {
    sdl::Surface result = sdl::blankSurface(source.w + 2 * margin, source.h + 2 * margin);
    const int width = result->w;
    const int height = result->h;
    std::vector<int> cover;
    // Soft shadows are left out, or the glow would be lopsided.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            cover.push_back(pixelOrClear(source, x - margin, y - margin) >> 24 > 160 ? 255 : 0);
    passes = std::max(1, passes);
    // The margin is shared out among the passes, since their reaches add up: a margin of 12 in 3
    // passes gives radius 4. At least one pass and a radius of 1 keep the division valid and the
    // blur real.
    const int radius = std::max(1, margin / passes);
    // The inner call returns the cover turned, so the outer one takes height and width swapped and
    // turns it back.
    for (int pass = 0; pass < passes; ++pass)
        cover = blurAndTranspose(blurAndTranspose(cover, width, height, radius), height, width, radius);
    // Each pixel is white, even where it is clear, and only alpha carries the glow. With strength
    // 2, a cover of 100 gives 200 and one of 200 is capped at 255.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            row(*result, y)[x] =
                static_cast<std::uint32_t>(std::min(255.0, cover[y * width + x] * strength)) << 24 | 0xffffff;
    return result;
}

} // namespace tallowby::platform
