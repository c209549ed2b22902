#include "tools/bake/raster.hpp"

#include <librsvg/rsvg.h>
#include <webp/encode.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace tallowby::bake {

using display::Rect;

namespace {

/// Pictures start on whole multiples of this many units, which are whole pixels both as baked and at 1200x675.
constexpr double grid = 5;
constexpr double sketchScale = 0.2;
constexpr double lightScale = 0.8;
constexpr int channels = 4;
constexpr int alphaChannel = 3;

using Pixel = std::span<unsigned char, channels>;

/// A part of a document as Cairo's premultiplied pixels, whose bytes are blue, green, red and alpha.
class Canvas {
public:
    Canvas(const Rect& region, double scale)
        : region(region), scale(scale), width(static_cast<int>(std::lround(region.w * scale))),
          height(static_cast<int>(std::lround(region.h * scale))),
          surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
          cairo_(cairo_create(surface_.get()), cairo_destroy),
          bytes_(cairo_image_surface_get_data(surface_.get())) {}

    void fill(double grey) {
        cairo_set_source_rgb(cairo_.get(), grey, grey, grey);
        cairo_paint(cairo_.get());
    }

    void draw(const std::string& document, const std::string& where) {
        // Filters work only inside the viewport, so the region is chosen by the view box and not by a transform.
        const std::string svg = framed(document, region);
        GError* error = nullptr;
        const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
            g_object_unref);
        const RsvgRectangle viewport{0, 0, region.w * scale, region.h * scale};
        if (!handle || !rsvg_handle_render_document(handle.get(), cairo_.get(), &viewport, &error)) {
            const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
            throw BakeError(where, std::string("cannot be drawn: ") + error->message);
        }
        cairo_surface_flush(surface_.get());
    }

    void draw(const Canvas& other) {
        cairo_scale(cairo_.get(), scale, scale);
        cairo_translate(cairo_.get(), other.region.x - region.x, other.region.y - region.y);
        cairo_scale(cairo_.get(), 1 / other.scale, 1 / other.scale);
        cairo_set_source_surface(cairo_.get(), other.surface_.get(), 0, 0);
        cairo_pattern_set_extend(cairo_get_source(cairo_.get()), CAIRO_EXTEND_PAD);
        cairo_pattern_set_filter(cairo_get_source(cairo_.get()),
                                 other.scale == scale ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
        cairo_paint(cairo_.get());
        cairo_surface_flush(surface_.get());
    }

    Pixel at(int x, int y) const {
        return Pixel(bytes_ + (static_cast<std::ptrdiff_t>(y) * width + x) * channels, channels);
    }

    /// In pixels, the box around all that are at least this opaque.
    Rect covered(int alpha) const {
        int left = width, top = height, right = 0, bottom = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (at(x, y)[alphaChannel] >= alpha) {
                    left = std::min(left, x);
                    right = std::max(right, x + 1);
                    top = std::min(top, y);
                    bottom = y + 1;
                }
            }
        }
        return right == 0 ? Rect{} : Rect{1.0 * left, 1.0 * top, 1.0 * (right - left), 1.0 * (bottom - top)};
    }

    /// In units and on the grid, the part of the region that holds anything, with a margin.
    Rect used(double margin) const {
        const Rect box = covered(1);
        if (box.empty())
            return {};
        const double left = std::floor((region.x + box.x / scale - margin) / grid) * grid;
        const double top = std::floor((region.y + box.y / scale - margin) / grid) * grid;
        const double right = std::ceil((region.x + (box.x + box.w) / scale + margin) / grid) * grid;
        const double bottom = std::ceil((region.y + (box.y + box.h) / scale + margin) / grid) * grid;
        return Rect{left, top, right - left, bottom - top}.intersected(region);
    }

    Rect region;
    double scale;
    int width;
    int height;

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo_;
    unsigned char* bytes_;
};

Canvas resampled(const Canvas& source, const Rect& region) {
    Canvas canvas(region, pixelsPerUnit);
    canvas.draw(source);
    return canvas;
}

/// Normal, screen and multiply blending each take a colour c to a*c + b, so the light drawn over black and over
/// white tells all that it does. Lighting the layers one by one then looks the same as lighting the whole view.
void applyLight(const Canvas& picture, const Canvas& overBlack, const Canvas& overWhite) {
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Pixel pixel = picture.at(x, y);
            const int alpha = pixel[alphaChannel];
            for (std::size_t c = 0; c < alphaChannel; ++c) {
                const int black = overBlack.at(x, y)[c];
                const int lit = ((overWhite.at(x, y)[c] - black) * pixel[c] + black * alpha + 127) / 255;
                pixel[c] = static_cast<unsigned char>(std::clamp(lit, 0, alpha));
            }
        }
    }
}

/// Returns whether every pixel is opaque.
bool unpremultiply(const Canvas& picture) {
    bool opaque = true;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Pixel pixel = picture.at(x, y);
            const int alpha = pixel[alphaChannel];
            opaque = opaque && alpha == 255;
            for (std::size_t c = 0; c < alphaChannel && alpha != 0; ++c)
                pixel[c] = static_cast<unsigned char>((pixel[c] * 255 + alpha / 2) / alpha);
        }
    }
    return opaque;
}

std::string encode(const Canvas& picture, bool opaque, const std::string& where) {
    WebPConfig config;
    WebPPicture source;
    WebPMemoryWriter output;
    if (!WebPConfigPreset(&config, WEBP_PRESET_DEFAULT, opaque ? 75 : 80) || !WebPPictureInit(&source))
        throw BakeError(where, "the picture encoder is of another version");
    config.method = 4;
    // Soft shadows and glitter cost most in the alpha plane, whose loss at this quality cannot be seen.
    config.alpha_quality = 70;
    WebPMemoryWriterInit(&output);
    source.width = picture.width;
    source.height = picture.height;
    source.writer = WebPMemoryWrite;
    source.custom_ptr = &output;
    const bool encoded = WebPPictureImportBGRA(&source, picture.at(0, 0).data(), picture.width * channels) &&
                         WebPEncode(&config, &source);
    std::string bytes(output.mem, output.mem + output.size);
    WebPPictureFree(&source);
    WebPMemoryWriterClear(&output);
    if (!encoded)
        throw BakeError(where, "the picture cannot be encoded");
    return bytes;
}

} // namespace

struct Rasteriser::Light {
    explicit Light(const Drawing& drawing)
        : overBlack(drawing.region, lightScale), overWhite(drawing.region, lightScale) {
        overBlack.fill(0);
        overBlack.draw(drawing.light, drawing.where);
        overWhite.fill(1);
        overWhite.draw(drawing.light, drawing.where);
    }

    Canvas overBlack;
    Canvas overWhite;
};

std::shared_ptr<const Rasteriser::Light> Rasteriser::lightFor(const Drawing& drawing) {
    std::unique_lock lock(mutex_);
    auto& known = lights_[drawing.light];
    if (!known.valid())
        known = std::async(std::launch::deferred, [drawing] { return std::make_shared<const Light>(drawing); });
    const auto light = known;
    lock.unlock();
    return light.get();
}

Raster Rasteriser::draw(const Drawing& drawing) {
    // Each filter costs in proportion to the whole canvas, so a rough sketch first finds how small that can be.
    Canvas sketch(drawing.region, sketchScale);
    sketch.draw(drawing.svg, drawing.where);
    const Rect rough = sketch.used(4 * grid);
    if (rough.empty())
        return {};
    Canvas full(rough, pixelsPerUnit);
    full.draw(drawing.svg, drawing.where);
    const Rect region = full.used(0);
    if (region.empty())
        return {};

    const Canvas picture = resampled(full, region);
    if (!drawing.light.empty()) {
        const auto light = lightFor(drawing);
        applyLight(picture, resampled(light->overBlack, region), resampled(light->overWhite, region));
    }
    const bool opaque = unpremultiply(picture);
    return {.picture = {.width = picture.width,
                        .height = picture.height,
                        .opaque = opaque,
                        .solid = picture.covered(160)},
            .origin = {region.x, region.y},
            .webp = encode(picture, opaque, drawing.where)};
}

} // namespace tallowby::bake
