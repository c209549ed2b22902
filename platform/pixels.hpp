// What the painter does to pictures itself, so that they look the same on every renderer. Surfaces are ARGB8888.
// Private to this folder.
#pragma once

#include "display/clip.hpp"
#include "platform/sdl.hpp"

namespace tallowby::platform {

/// At its own size, or scaled to the one given.
/// Throws display::ContentError unless the bytes are a picture of the size that the layout gives.
sdl::Surface decode(const std::string& bytes, const display::Picture& picture, std::optional<SDL_Point> size = {});
sdl::Surface resized(sdl::Surface source, int width, int height);
/// The part `area` of the source after `transform`, smoothly sampled.
sdl::Surface warped(const SDL_Surface& source, const display::Matrix& transform, const SDL_Rect& area);
/// The source's outline as a white glow, `margin` pixels larger on every side.
sdl::Surface halo(const SDL_Surface& source, int margin, double strength, int passes);

} // namespace tallowby::platform
