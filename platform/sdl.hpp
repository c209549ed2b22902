// Owning pointers to SDL's objects. Private to this folder.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace tallowby::platform::sdl {

// One overload for each type, so that Owned picks the matching SDL call by itself. A unique_ptr
// does not call its deleter for null.
struct Deleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

template <class Object>
using Owned = std::unique_ptr<Object, Deleter>;
using Surface = Owned<SDL_Surface>;

// SDL_GetError gives the last error on this thread, so call this straight after the failed call,
// before another can replace the reason.
[[noreturn]] inline void fail(const std::string& attempt) {
    throw std::runtime_error("cannot " + attempt + ": " + SDL_GetError());
}

/// Takes what an SDL call has made, or throws with SDL's reason.
template <class Object>
Owned<Object> made(Object* object, const char* attempt) {
    if (!object)
        fail(attempt);
    return Owned<Object>(object);
}

// SDL fills new pixels with zero, which is fully clear here; warped leaves pixels untouched and
// relies on that.
inline Surface blankSurface(int width, int height) {
    return made(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888), "make a surface");
}

} // namespace tallowby::platform::sdl
