// Pictures decoded on a thread of their own before the painter needs them. Private to this folder.
#pragma once

#include "display/library.hpp"
#include "platform/pixels.hpp"

#include <condition_variable>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <set>
#include <thread>

namespace tallowby::platform {

/// A picture at the size that it is to be drawn at. It holds the library weakly, so that a picture waiting here
/// never keeps a room alive that the player has left.
struct PictureOrder {
    std::weak_ptr<const display::Library> library;
    const display::Picture* picture = nullptr;
    SDL_Point size{};

    std::size_t bytes() const { return Planes::bytesFor(size, !picture->opaque); }
};

/// Decodes, one at a time and in the order given, the pictures that may soon be drawn, as far as a budget of bytes
/// goes, and hands each over once, as a surface. It keeps them as planes meanwhile, so that the budget holds more.
/// What is no longer wanted is dropped, and nothing wanted is decoded twice. The thread starts with the first wish
/// and sleeps whenever there is nothing to do.
class Lookahead {
public:
    /// Called on the thread. It may throw, and then the picture is left for the painter to decode.
    using Decode = std::function<Planes(const display::Library&, const display::Picture&, SDL_Point size)>;

    explicit Lookahead(Decode decode) : decode_(std::move(decode)) {}
    Lookahead(const Lookahead&) = delete;
    Lookahead& operator=(const Lookahead&) = delete;
    /// Waits for the picture in hand only.
    ~Lookahead();

    /// From now on these pictures are wanted, and no others: those of them that fit in the budget, counted with
    /// those that are kept, in order. Returns the bytes that it will hold at most.
    std::size_t want(const std::vector<PictureOrder>& orders, std::size_t budget);
    /// The picture, if it has been decoded here, waiting if it is in hand. Otherwise an empty surface, and it is
    /// not decoded here any more. Any thread may call it.
    sdl::Surface take(const display::Picture& picture, SDL_Point size);
    /// The bytes of the pictures decoded and of the one in hand.
    std::size_t bytes() const;
    /// Whether it is decoding, or has pictures still to decode.
    bool busy() const;

private:
    struct Decoded {
        PictureOrder order;
        Planes planes;
    };

    void work();
    bool wanted(const PictureOrder& order) const;

    Decode decode_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<PictureOrder> queue_;
    std::optional<PictureOrder> inHand_;
    std::list<Decoded> decoded_;
    std::set<std::pair<const display::Picture*, std::pair<int, int>>> wanted_;
    bool ending_ = false;
    std::thread thread_; ///< Last, so that it starts when all else is there.
};

} // namespace tallowby::platform
