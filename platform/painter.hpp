// Draws a draw list with an SDL renderer, stretched to fill its output. Private to this folder.
#pragma once

#include "display/draw_list.hpp"
#include "platform/sdl.hpp"

#include <filesystem>
#include <list>
#include <mutex>

namespace tallowby::platform {

class Painter {
public:
    Painter(SDL_Renderer& renderer, std::filesystem::path fonts);
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    ~Painter();

    void paint(const display::DrawList& list);
    /// Drops every texture, as is needed when the output has changed size or the device has lost them.
    void forget() { sprites_.clear(); }

private:
    /// A picture, its halo or a text, made once at the size that it has at rest, so that drawing it is a plain
    /// copy.
    struct Sprite {
        std::weak_ptr<const display::Library> library;
        const void* source = nullptr;
        std::string text;
        std::optional<display::Glow> halo;
        display::Matrix toItem; ///< From its own pixels to the coordinates that the item's matrix starts from.
        sdl::Surface pixels;    ///< Only while it has no texture, or once it has been drawn at an angle.
        sdl::Owned<SDL_Texture> texture;
        SDL_Point size{};
        unsigned lastPainted = 0;

        bool shows(const display::DrawItem& item) const;
    };

    static Sprite blankSprite(const display::DrawItem& item);
    void decodeNewPictures(const display::DrawList& list);
    Sprite& spriteFor(const display::DrawItem& item);
    void makePixels(Sprite& sprite, const display::DrawItem& item);
    void makeText(Sprite& sprite, const display::DrawItem& item);
    sdl::Owned<SDL_Texture> upload(SDL_Surface& pixels, bool opaque);
    void draw(const display::DrawItem& item);
    void trim();

    SDL_Renderer& renderer_;
    std::filesystem::path fonts_;
    display::Matrix toOutput_;
    std::list<Sprite> sprites_; ///< The one painted last is first.
    unsigned paintings_ = 0;
    std::mutex libraries_; ///< A library is read by one thread at a time.
};

} // namespace tallowby::platform
