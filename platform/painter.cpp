/*
 * Paints draw lists with SDL from a cache of sprites, each holding the pixels of a picture or
 * text, its texture, or both. paint fits the stage to the output, decodes missing pictures on
 * several threads, draws the items in order and trims the cache; lookAhead picks the coming views
 * worth decoding in advance and orders their pictures from lookahead_, sized for the output of the
 * last paint. sprites_ has the most recently drawn first, and a sprite whose lastPainted equals
 * paintings_ is on show. Rendering stays on the calling thread, while the other threads only make
 * pixels.
 */
#include "platform/painter.hpp"

#include "platform/pixels.hpp"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <set>
#include <thread>
#include <utility>

namespace tallowby::platform {

using display::DrawItem;
using display::Matrix;
using display::Rect;

namespace {

// 46 MiB, for the sprites and for what lookahead_ holds together; what is on show stays even
// beyond it.
constexpr std::size_t cacheBytes = 46 << 20;
/// With the painter's own. More would take cores from the rest of the game on a small device.
const std::size_t decodingThreads = std::clamp<std::size_t>(std::thread::hardware_concurrency() / 2, 1, 4);

int rounded(double number) {
    return static_cast<int>(std::lround(std::clamp(number, -1e6, 1e6)));
}

SDL_Rect toPixels(const Rect& box) {
    return {rounded(box.x), rounded(box.y), rounded(box.w), rounded(box.h)};
}

const void* sourceOf(const DrawItem& item) {
    return item.picture ? static_cast<const void*>(item.picture) : item.field;
}

/// A sprite that has been drawn at an angle keeps its pixels beside its texture.
std::size_t bytesOf(SDL_Point size, bool twice) {
    return std::size_t{4} * size.x * size.y * (twice ? 2 : 1);
}

} // namespace

Painter::Painter(SDL_Renderer& renderer, std::filesystem::path fonts)
    : renderer_(renderer), fonts_(std::move(fonts)),
      lookahead_([this](const display::Library& library, const display::Picture& picture, SDL_Point size) {
          return decodePlanes(encoded(library, picture), picture, size);
      }) {
#ifdef __GLIBC__
    // Pictures are decoded on helper threads and freed on this one. With a heap for each thread, as the C library
    // has by default, the memory of pictures long dropped would stay with the process.
    mallopt(M_ARENA_MAX, 1);
#endif
    if (TTF_Init() != 0)
        sdl::fail("start the font library");
}

Painter::~Painter() {
    TTF_Quit();
}

void Painter::paint(const display::DrawList& list) {
    SDL_Point output{};
    SDL_GetRendererOutputSize(&renderer_, &output.x, &output.y);
    const Matrix fit = Matrix::scaling(output.x / display::stageBounds.w, output.y / display::stageBounds.h);
    if (std::exchange(toOutput_, fit) != fit)
        forget();
    // Comes before any lookup, since a sprite is known by the address of its source, which a new
    // library may reuse.
    sprites_.remove_if([](const Sprite& sprite) { return sprite.library.expired(); });

    decodeNewPictures(list);
    // Raised before drawing, so that the sprites of this painting can be told from those of the
    // last.
    ++paintings_;
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
    SDL_RenderClear(&renderer_);
    for (const DrawItem& item : list)
        draw(item);
    // Otherwise the last item's mask would cut what is drawn on this renderer next, such as the
    // outlines in Offscreen::savePng.
    SDL_RenderSetClipRect(&renderer_, nullptr);
    trim(lookahead_.bytes());
}

// Plans by whole views, cheapest first: a view is accepted only if all that it still needs fits
// beside what is on show and the views accepted before. With 46 MiB, 20 on show and views needing
// 10, 12 and 18 that share nothing, the first two bring the plan to 30 and 42, and the third, at
// 60, is passed over. If all of it is still to be decoded, lookahead_ then gets a budget of 46 -
// 20 = 26.
void Painter::lookAhead(const std::vector<display::DrawList>& upcoming) {
    sprites_.remove_if([](const Sprite& sprite) { return sprite.library.expired(); });
    std::size_t kept = 0;
    for (Sprite& sprite : sprites_) {
        sprite.upcoming = false;
        if (sprite.lastPainted == paintings_)
            kept += bytesOf(sprite.size, sprite.pixels && sprite.texture);
    }

    // Each view's pictures, those that it shares with the sprites and those still to be decoded.
    struct View {
        std::vector<Sprite*> known;
        std::vector<PictureOrder> orders;
        std::size_t bytes = 0;
    };
    std::vector<View> views;
    for (const display::DrawList& list : upcoming) {
        View& view = views.emplace_back();
        std::set<const display::Picture*> seen;
        for (const DrawItem& item : list) {
            // lookahead_ supplies plain pictures only, so halos are left to the painting.
            if (!item.picture || item.halo || !seen.insert(item.picture).second)
                continue;
            const auto known =
                std::ranges::find_if(sprites_, [&](const Sprite& sprite) { return sprite.shows(item); });
            if (known != sprites_.end()) {
                // The pointer stays good, as sprites_ is a list and loses nothing before the trim
                // at the end.
                view.known.push_back(&*known);
            } else {
                view.orders.push_back({item.library, item.picture, sizeOf(*item.picture)});
                view.bytes += view.orders.back().bytes();
            }
        }
    }
    std::ranges::stable_sort(views, {}, &View::bytes);

    std::vector<PictureOrder> orders;
    std::set<const display::Picture*> ordered;
    std::size_t planned = kept;
    for (const View& view : views) {
        std::size_t more = 0;
        // A picture shared with a view already accepted costs nothing more.
        for (const PictureOrder& order : view.orders)
            more += ordered.contains(order.picture) ? 0 : order.bytes();
        std::size_t keptMore = 0;
        for (const Sprite* sprite : view.known)
            if (!sprite->upcoming && sprite->lastPainted != paintings_)
                keptMore += bytesOf(sprite->size, sprite->pixels && sprite->texture);
        if (planned + more + keptMore > cacheBytes)
            continue;
        planned += more + keptMore;
        kept += keptMore;
        for (Sprite* sprite : view.known)
            sprite->upcoming = true;
        for (const PictureOrder& order : view.orders)
            if (ordered.insert(order.picture).second)
                orders.push_back(order);
    }
    // The test keeps the unsigned subtraction from wrapping round. What lookahead_ will hold
    // counts in the trim at once, so spare sprites make room before the pictures arrive.
    trim(lookahead_.want(orders, cacheBytes > kept ? cacheBytes - kept : 0));
}

void Painter::forget() {
    lookahead_.want({}, 0);
    sprites_.clear();
}

void Painter::forgetSpares() {
    lookahead_.want({}, 0);
    sprites_.remove_if([this](const Sprite& sprite) { return sprite.lastPainted != paintings_; });
}

void Painter::draw(const DrawItem& item) {
    Sprite& sprite = spriteFor(item);
    const Matrix m = toOutput_ * item.matrix * sprite.toItem;
    const SDL_Rect mask = toPixels(toOutput_(item.mask));
    SDL_Rect area = toPixels(m(Rect{0, 0, 1.0 * sprite.size.x, 1.0 * sprite.size.y}));
    SDL_Rect shown;
    // A sprite of which nothing shows has still been marked as painted, and so stays in the cache.
    if (!SDL_IntersectRect(&area, &mask, &shown))
        return;

    const bool opaque = item.picture && item.picture->opaque && !item.halo && item.alpha == 1;
    // The software renderer scales a picture whole before it cuts it, which a huge one must not be left to do.
    const bool upright = std::abs(m.b) + std::abs(m.c) < 1e-4 && m.a > 0 && m.d > 0 && m.a < 4 && m.d < 4;
    sdl::Owned<SDL_Texture> turned;
    if (!upright) {
        // The pixels went when the texture was made, so they are made again and from then on kept
        // beside it.
        if (!sprite.pixels)
            makePixels(sprite, item);
        // Only the visible part is warped: a sprite enlarged to 5000 pixels behind a mask of 300
        // costs 300.
        area = shown;
        turned = upload(*warped(*sprite.pixels, m, area), false);
    } else if (!sprite.texture) {
        // The texture has its own copy, so the pixels are freed once upload has returned.
        sprite.texture =
            upload(*std::exchange(sprite.pixels, nullptr), item.picture && item.picture->opaque && !item.halo);
    }
    SDL_Texture* texture = upright ? sprite.texture.get() : turned.get();
    SDL_SetTextureBlendMode(texture, opaque && upright ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(rounded(item.alpha * 255)));
    SDL_RenderSetClipRect(&renderer_, &mask);
    SDL_RenderCopy(&renderer_, texture, nullptr, &area);
}

bool Painter::Sprite::shows(const DrawItem& item) const {
    return source == sourceOf(item) && text == item.text && halo == item.halo;
}

Painter::Sprite Painter::blankSprite(const DrawItem& item) {
    return {.library = item.library, .source = sourceOf(item), .text = item.text, .halo = item.halo};
}

/// A new view brings dozens of pictures at once, so helper threads share the decoding of those not decoded ahead.
void Painter::decodeNewPictures(const display::DrawList& list) {
    std::vector<Sprite> fresh;
    std::vector<const DrawItem*> items;
    for (const DrawItem& item : list) {
        const auto showsIt = [&](const Sprite& sprite) { return sprite.shows(item); };
        if (item.picture && std::ranges::none_of(sprites_, showsIt) && std::ranges::none_of(fresh, showsIt)) {
            fresh.push_back(blankSprite(item));
            items.push_back(&item);
        }
    }
    // A single picture has nothing to share out; spriteFor makes it when it is drawn.
    if (fresh.size() < 2)
        return;

    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // Each index is claimed once, and fresh no longer grows, so the threads write to separate
        // sprites without a lock.
        for (std::size_t index = next++; index < fresh.size(); index = next++)
            makePixels(fresh[index], *items[index]);
    };
    std::vector<std::future<void>> helpers;
    for (std::size_t helper = 1; helper < std::min(fresh.size(), decodingThreads); ++helper)
        helpers.push_back(std::async(std::launch::async, work));
    work();
    // get passes on an exception from a helper, and then none of the fresh sprites enters the
    // cache.
    for (std::future<void>& helper : helpers)
        helper.get();
    std::ranges::move(fresh, std::front_inserter(sprites_));
}

Painter::Sprite& Painter::spriteFor(const DrawItem& item) {
    const auto known = std::ranges::find_if(sprites_, [&](const Sprite& sprite) { return sprite.shows(item); });
    if (known != sprites_.end()) {
        sprites_.splice(sprites_.begin(), sprites_, known);
    } else {
        Sprite fresh = blankSprite(item);
        // Finished before it enters the list, so a failed decoding leaves no half-made sprite
        // behind.
        makePixels(fresh, item);
        sprites_.push_front(std::move(fresh));
    }
    sprites_.front().lastPainted = paintings_;
    return sprites_.front();
}

SDL_Point Painter::sizeOf(const display::Picture& picture) const {
    return {std::max(1, rounded(picture.width * toOutput_.a / display::pixelsPerUnit)),
            std::max(1, rounded(picture.height * toOutput_.d / display::pixelsPerUnit))};
}

std::string Painter::encoded(const display::Library& library, const display::Picture& picture) {
    // Several decoding threads come here, and the readers that loadLibrary makes share one zip
    // handle, which two threads must not read at once.
    const std::scoped_lock reading(libraries_);
    return library.readPicture(picture);
}

void Painter::makePixels(Sprite& sprite, const DrawItem& item) {
    if (const display::Picture* picture = item.picture) {
        const SDL_Point size = sizeOf(*picture);
        // take gives a picture away for good, so a halo must not use up the one that a plain item
        // may need.
        if (!item.halo)
            sprite.pixels = lookahead_.take(*picture, size);
        if (!sprite.pixels)
            sprite.pixels = decode(encoded(*item.library, *picture), *picture, size);
        // A picture 1000 wide decoded at 250 gets a factor of 4, so the item's matrix can go on
        // working in the picture's own units.
        sprite.toItem = Matrix::scaling(1.0 * picture->width / size.x, 1.0 * picture->height / size.y);
    } else {
        makeText(sprite, item);
    }
    if (item.halo) {
        // A blur of 3 at a scale of 2 gives a margin of 7, and the shift by -7 puts the picture
        // back in its place within the larger surface.
        const int margin = rounded(item.halo->blur * toOutput_.d) + 1;
        sprite.pixels = halo(*sprite.pixels, margin, item.halo->strength, item.halo->quality);
        sprite.toItem = sprite.toItem * Matrix::translation(-margin, -margin);
    }
    sprite.size = {sprite.pixels->w, sprite.pixels->h};
}

void Painter::makeText(Sprite& sprite, const DrawItem& item) {
    const display::TextField& field = *item.field;
    const auto file = fonts_ / (field.font == display::Font::Lato ? "Lato-Bold.ttf" : "EBGaramond12-Regular.otf");
    const int height = std::max(1, rounded(field.size * toOutput_.d));
    const auto font = sdl::made(TTF_OpenFont(file.c_str(), height), "open a font");
    const SDL_Color colour{static_cast<Uint8>(field.colour >> 16), static_cast<Uint8>(field.colour >> 8),
                           static_cast<Uint8>(field.colour), 255};
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(font.get(), item.text.c_str(), colour);
    // A text of no width is refused, and is simply nothing to see.
    sprite.pixels = drawn ? sdl::Surface(drawn) : sdl::blankSurface(1, 1);
    // For a text 100 pixels wide, align values of 0, 1 and 2 start it 0, 50 and 100 pixels left of
    // the origin.
    const int before = sprite.pixels->w * static_cast<int>(field.align) / 2;
    // The ascent puts the field's origin on the baseline, and the scaling undoes toOutput_, which
    // draw applies again.
    sprite.toItem = Matrix::scaling(1 / toOutput_.d, 1 / toOutput_.d) *
                    Matrix::translation(-before, -TTF_FontAscent(font.get()));
}

sdl::Owned<SDL_Texture> Painter::upload(SDL_Surface& pixels, bool opaque) {
    const Uint32 format = opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
    // Streaming, because the software renderer run-length encodes a static texture, which costs more than it saves.
    auto texture = sdl::made(SDL_CreateTexture(&renderer_, format, SDL_TEXTUREACCESS_STREAMING, pixels.w, pixels.h),
                             "make a texture");
    SDL_UpdateTexture(texture.get(), nullptr, pixels.pixels, pixels.pitch);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

void Painter::trim(std::size_t besides) {
    // What is on show and what may come next are kept in any case, and the rest as far as the budget goes.
    const auto kept = [this](const Sprite& sprite) { return sprite.lastPainted == paintings_ || sprite.upcoming; };
    std::size_t total = besides;
    for (const Sprite& sprite : sprites_)
        if (kept(sprite))
            total += bytesOf(sprite.size, sprite.pixels && sprite.texture);
    // The total goes on growing with the sprites that are dropped, so after the first that does
    // not fit, the later spares go too: with 40 MiB kept and spares of 4, 3 and 1, the sums 44, 47
    // and 48 leave only the first.
    sprites_.remove_if([&](const Sprite& sprite) {
        if (kept(sprite))
            return false;
        total += bytesOf(sprite.size, sprite.pixels && sprite.texture);
        return total > cacheBytes;
    });
}

} // namespace tallowby::platform
