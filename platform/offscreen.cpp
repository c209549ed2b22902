/*
 * Renders draw lists through the ordinary Painter into a surface in memory, to read single colours
 * or save PNG files. Target owns the surface, the software renderer on it and the painter, and
 * both methods repaint the whole list first, so neither depends on an earlier call. saveSheet
 * stands apart and only scales and blits picture files.
 */
#include "platform/offscreen.hpp"

#include "platform/painter.hpp"
#include "platform/pixels.hpp"

#include <SDL_image.h>

namespace tallowby::platform {

// The members are built in the order of their declaration, each needing the one before it, and
// destroyed in reverse.
struct Offscreen::Target {
    explicit Target(const std::filesystem::path& fonts) : painter(*renderer, fonts) {}

    sdl::Surface surface = sdl::made(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(display::stageBounds.w),
                                                                    static_cast<int>(display::stageBounds.h), 32,
                                                                    SDL_PIXELFORMAT_RGB888),
                                     "make a surface");
    sdl::Owned<SDL_Renderer> renderer = sdl::made(SDL_CreateSoftwareRenderer(surface.get()), "make a renderer");
    Painter painter;
};

Offscreen::Offscreen(const std::filesystem::path& fonts) : target_(std::make_unique<Target>(fonts)) {}

Offscreen::~Offscreen() = default;

std::uint32_t Offscreen::colourAt(const display::DrawList& list, display::Point at) {
    target_->painter.paint(list);
    const SDL_Rect pixel{static_cast<int>(at.x), static_cast<int>(at.y), 1, 1};
    std::uint32_t colour = 0;
    SDL_RenderReadPixels(target_->renderer.get(), &pixel, SDL_PIXELFORMAT_RGB888, &colour, sizeof colour);
    // Clears the byte that this format leaves unused.
    return colour & 0xffffff;
}

void Offscreen::savePng(const display::DrawList& list, const std::filesystem::path& file,
                        const std::vector<display::Rect>& outlined) {
    SDL_Renderer* renderer = target_->renderer.get();
    target_->painter.paint(list);
    SDL_SetRenderDrawColor(renderer, 255, 0, 255, 255);
    for (const display::Rect& box : outlined) {
        const SDL_Rect line{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.w),
                            static_cast<int>(box.h)};
        SDL_RenderDrawRect(renderer, &line);
    }
    // SDL queues drawing commands, and the surface is read directly below, so they must be carried
    // out first.
    SDL_RenderFlush(renderer);
    if (IMG_SavePNG(target_->surface.get(), file.c_str()) != 0)
        sdl::fail("write " + file.string());
}

void saveSheet(const std::vector<std::filesystem::path>& pictures, const std::filesystem::path& file) {
    constexpr int columns = 5;
    constexpr SDL_Point cell{400, 225};
    const int count = static_cast<int>(pictures.size());
    // Rounds the rows up: 7 pictures need (7 + 4) / 5 = 2 rows, which makes a sheet of 2000 by
    // 450.
    const sdl::Surface sheet = sdl::blankSurface(columns * cell.x, (count + columns - 1) / columns * cell.y);
    for (int i = 0; i < count; ++i) {
        const auto loaded = sdl::made(IMG_Load(pictures[i].c_str()), "read a picture");
        auto converted =
            sdl::made(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0), "convert a picture");
        // Picture 6, counted from 0, goes to column 1 of row 1, at (400, 225).
        SDL_Rect place{i % columns * cell.x, i / columns * cell.y};
        SDL_BlitSurface(resized(std::move(converted), cell.x - 4, cell.y - 4).get(), nullptr, sheet.get(), &place);
    }
    if (IMG_SavePNG(sheet.get(), file.c_str()) != 0)
        sdl::fail("write " + file.string());
}

} // namespace tallowby::platform
