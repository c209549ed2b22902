/*
 * Runs a single worker thread that decodes queued pictures into planes for the painter to collect.
 * want replaces the whole plan, work moves one order at a time from queue_ through inHand_ to
 * decoded_, and take removes the result and unpacks it. mutex_ guards all of these, and changed_
 * wakes both the worker, when there are orders or it must end, and a taker that waits for the
 * picture in hand.
 */
#include "platform/lookahead.hpp"

#include <algorithm>

namespace tallowby::platform {

namespace {

auto keyOf(const display::Picture* picture, SDL_Point size) {
    return std::pair(picture, std::pair(size.x, size.y));
}

auto keyOf(const PictureOrder& order) {
    return keyOf(order.picture, order.size);
}

bool same(const PictureOrder& order, const display::Picture& picture, SDL_Point size) {
    return keyOf(order) == keyOf(&picture, size);
}

} // namespace

Lookahead::~Lookahead() {
    {
        const std::scoped_lock lock(mutex_);
        // Set under the lock, or the worker could test it just before, miss the signal and sleep
        // for good, with join waiting.
        ending_ = true;
        queue_.clear();
    }
    changed_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

bool Lookahead::wanted(const PictureOrder& order) const {
    return !order.library.expired() && wanted_.contains(keyOf(order));
}

std::size_t Lookahead::want(const std::vector<PictureOrder>& orders, std::size_t budget) {
    const std::scoped_lock lock(mutex_);
    wanted_.clear();
    queue_.clear();
    for (const PictureOrder& order : orders)
        if (!order.library.expired())
            wanted_.insert(keyOf(order));
    decoded_.remove_if([&](const Decoded& decoded) { return !wanted(decoded.order); });

    // A picture in hand that is no longer wanted is dropped as soon as it is done, but counts until then.
    std::size_t held = inHand_ ? inHand_->bytes() : 0;
    std::set<std::pair<const display::Picture*, std::pair<int, int>>> planned;
    for (const Decoded& decoded : decoded_) {
        held += decoded.order.bytes();
        planned.insert(keyOf(decoded.order));
    }
    if (inHand_)
        planned.insert(keyOf(*inHand_));
    for (const PictureOrder& order : orders) {
        // With a budget of 100 and 40 held, orders of 50, 30 and 10 bytes queue the first and the
        // last: 90 fits, 120 does not, and exactly 100 does.
        if (order.library.expired() || !planned.insert(keyOf(order)).second || held + order.bytes() > budget)
            continue;
        held += order.bytes();
        queue_.push_back(order);
    }
    if (!queue_.empty() && !thread_.joinable())
        thread_ = std::thread([this] { work(); });
    changed_.notify_all();
    return held;
}

void Lookahead::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return ending_ || !queue_.empty(); });
        if (ending_)
            return;
        inHand_ = std::move(queue_.front());
        queue_.pop_front();
        const PictureOrder order = *inHand_;
        lock.unlock();

        Planes planes;
        // The library is held for the length of the decoding only, and let go before wanted tests
        // whether it has expired.
        if (const auto library = order.library.lock()) {
            try {
                planes = decode_(*library, *order.picture, order.size);
            } catch (const std::exception&) {
                // The painter meets the fault again, where it can be reported.
            }
        }

        lock.lock();
        inHand_.reset();
        if (planes && wanted(order))
            decoded_.push_back({order, std::move(planes)});
        changed_.notify_all();
    }
}

sdl::Surface Lookahead::take(const display::Picture& picture, SDL_Point size) {
    std::unique_lock lock(mutex_);
    // Removed before the wait, which lets go of the lock, so that the worker cannot start on it
    // meanwhile.
    std::erase_if(queue_, [&](const PictureOrder& order) { return same(order, picture, size); });
    changed_.wait(lock, [&] { return !inHand_ || !same(*inHand_, picture, size); });
    // Not before the wait, since work drops a finished picture that is missing from wanted_.
    wanted_.erase(keyOf(&picture, size));
    // A picture of a library that has gone may share its address with one of a new library.
    decoded_.remove_if([](const Decoded& decoded) { return decoded.order.library.expired(); });
    const auto found =
        std::ranges::find_if(decoded_, [&](const Decoded& decoded) { return same(decoded.order, picture, size); });
    if (found == decoded_.end())
        return nullptr;
    const Planes planes = std::move(found->planes);
    decoded_.erase(found);
    // Unpacking uses only the local planes, so the worker may go on meanwhile.
    lock.unlock();
    return planes.unpacked();
}

std::size_t Lookahead::bytes() const {
    const std::scoped_lock lock(mutex_);
    std::size_t held = inHand_ ? inHand_->bytes() : 0;
    for (const Decoded& decoded : decoded_)
        held += decoded.order.bytes();
    return held;
}

bool Lookahead::busy() const {
    const std::scoped_lock lock(mutex_);
    return inHand_ || !queue_.empty();
}

} // namespace tallowby::platform
