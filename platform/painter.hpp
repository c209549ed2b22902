// Draws a draw list with an SDL renderer, stretched to fill its output. Private to this folder.
#pragma once

#include "display/draw_list.hpp"
#include "platform/lookahead.hpp"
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
    /// Decodes the pictures of the lists that it lacks on a thread of its own, as far as its budget goes, and drops
    /// those that it decoded for earlier lists and that have not been drawn. Lists that do not fit whole are left
    /// out, and the cheapest go first, so that as many as can be are ready.
    void lookAhead(const std::vector<display::DrawList>& upcoming);
    bool lookingAhead() const { return lookahead_.busy(); }
    /// Drops every texture, as is needed when the output has changed size or the device has lost them.
    void forget();
    /// Keeps only what the list on show needs.
    void forgetSpares();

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
        bool upcoming = false; ///< In the list looked ahead to last.

        bool shows(const display::DrawItem& item) const;
    };

    static Sprite blankSprite(const display::DrawItem& item);
    void decodeNewPictures(const display::DrawList& list);
    Sprite& spriteFor(const display::DrawItem& item);
    SDL_Point sizeOf(const display::Picture& picture) const;
    std::string encoded(const display::Library& library, const display::Picture& picture);
    void makePixels(Sprite& sprite, const display::DrawItem& item);
    void makeText(Sprite& sprite, const display::DrawItem& item);
    sdl::Owned<SDL_Texture> upload(SDL_Surface& pixels, bool opaque);
    void draw(const display::DrawItem& item);
    /// Drops the sprites that were painted longest ago, leaving room for as many bytes besides.
    void trim(std::size_t besides);

    SDL_Renderer& renderer_;
    std::filesystem::path fonts_;
    display::Matrix toOutput_;
    std::list<Sprite> sprites_; ///< The one painted last is first.
    unsigned paintings_ = 0;
    std::mutex libraries_; ///< A library is read by one thread at a time.
    Lookahead lookahead_;  ///< Last, so that its thread has ended before the rest goes.
};

} // namespace tallowby::platform
