// What the painter does to pictures itself, so that they look the same on every renderer. Surfaces are ARGB8888.
// Private to this folder.
#pragma once

#include "display/clip.hpp"
#include "platform/sdl.hpp"

#include <vector>

namespace tallowby::platform {

/// A decoded picture in the decoder's own planes, until it is drawn: brightness for each pixel, colour for each
/// square of four, and alpha for each pixel if it has any. That is 1.5 or 2.5 bytes a pixel, against a surface's 4.
class Planes {
public:
    Planes() = default;
    Planes(SDL_Point size, bool alpha);

    /// What they take, before they are made.
    static std::size_t bytesFor(SDL_Point size, bool alpha);
    std::size_t bytes() const { return bytes_.size(); }
    explicit operator bool() const { return !bytes_.empty(); }
    /// The surface that `decode` gives for the same picture and size.
    sdl::Surface unpacked() const;

private:
    friend Planes decodePlanes(const std::string& bytes, const display::Picture& picture, SDL_Point size);

    int colourPitch() const { return (size_.x + 1) / 2; }
    int colourRows() const { return (size_.y + 1) / 2; }
    std::ptrdiff_t colourStart() const { return std::ptrdiff_t{size_.x} * size_.y; }
    std::ptrdiff_t alphaStart() const { return colourStart() + std::ptrdiff_t{2} * colourPitch() * colourRows(); }

    SDL_Point size_{};
    bool hasAlpha_ = false;
    std::vector<std::uint8_t> bytes_; ///< Brightness, the blue and the red difference, then alpha.
};

/// At its own size, or scaled to the one given.
/// Throws display::ContentError unless the bytes are a picture of the size that the layout gives.
sdl::Surface decode(const std::string& bytes, const display::Picture& picture, std::optional<SDL_Point> size = {});
/// The same, scaled to the size given, kept as planes.
Planes decodePlanes(const std::string& bytes, const display::Picture& picture, SDL_Point size);
sdl::Surface resized(sdl::Surface source, int width, int height);
/// The part `area` of the source after `transform`, smoothly sampled.
sdl::Surface warped(const SDL_Surface& source, const display::Matrix& transform, const SDL_Rect& area);
/// The source's outline as a white glow, `margin` pixels larger on every side.
sdl::Surface halo(const SDL_Surface& source, int margin, double strength, int passes);

} // namespace tallowby::platform
