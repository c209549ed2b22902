#include "fetched/fetcher.hpp"

#include "engine/room.hpp"
#include "fetched/room_package.hpp"
#include "platform/download.hpp"
#include "platform/signature.hpp"

#include <algorithm>
#include <utility>

namespace tallowby::fetched {

using namespace std::chrono_literals;

namespace {

/// How long quitting lets the threads that it stops end by themselves. Checks and downloads look at the request
/// often, so this is plenty unless one is stuck in a single step.
constexpr auto stoppingTime = 200ms;

/// A complaint may quote the package or the server.
std::string oneLine(std::string text) {
    constexpr std::size_t longest = 300;
    text.resize(std::min(text.size(), longest));
    std::ranges::replace_if(
        text, [](unsigned char c) { return c < ' '; }, ' ');
    return text;
}

} // namespace

shell::LoadedRoom loadRoom(int room, const std::string& address, const std::string& publicKey,
                           const std::stop_token& stop) {
    const RoomPackage package = readRoom(unseal(platform::download(address, stop), room, publicKey), room, stop);
    const auto create = [definition = package.definition](const display::Clip& holder, auto content,
                                                          shell::RoomHost& host) {
        return engine::Room::enter(holder, std::move(content), definition, host);
    };
    return {create, package.content};
}

Fetcher::Fetcher(std::string publicKey, std::ostream& log, Delivery delivery, std::function<void()> wake)
    : publicKey_(std::move(publicKey)), log_(log), delivery_(delivery), waker_(std::make_shared<Waker>()) {
    waker_->wake = std::move(wake);
    try {
        platform::verify({}, {}, publicKey_);
    } catch (const std::invalid_argument& error) {
        // Said once: with no key, no fetched room can be let in.
        log_ << "tallowby: fetched rooms cannot be shown: " << oneLine(error.what()) << '\n';
        keyIsSound_ = false;
    }
}

Fetcher::~Fetcher() {
    retire();
    const auto deadline = std::chrono::steady_clock::now() + stoppingTime;
    for (Retiring& retired : retiring_)
        if (retired.result.valid() && retired.result.wait_until(deadline) != std::future_status::ready)
            retired.worker.detach();
    const std::scoped_lock lock(waker_->mutex);
    waker_->wake = nullptr;
}

shell::RoomFetcher Fetcher::service() {
    return [this](int room, const std::string& address, const display::Clip& visit, Arrived arrived) {
        fetch(room, address, visit, std::move(arrived));
    };
}

void Fetcher::fetch(int room, const std::string& address, const display::Clip& visit, Arrived arrived) {
    retire();
    if (!keyIsSound_)
        return;
    std::packaged_task<shell::LoadedRoom(const std::stop_token&)> task(
        [room, address, key = publicKey_](const std::stop_token& stop) {
            return loadRoom(room, address, key, stop);
        });
    room_ = room;
    visit_ = visit;
    arrived_ = std::move(arrived);
    result_ = task.get_future();
    worker_ = std::jthread([task = std::move(task), waker = waker_](const std::stop_token& stop) mutable {
        task(stop);
        const std::scoped_lock lock(waker->mutex);
        if (waker->wake)
            waker->wake();
    });
}

void Fetcher::retire() {
    if (!worker_.joinable())
        return;
    // It soon sees the request, but the game's thread never waits for that.
    worker_.request_stop();
    retiring_.push_back({std::move(result_), std::move(worker_)});
}

void Fetcher::deliver() {
    // A thread whose result has come, or has been taken, has only to return.
    std::erase_if(retiring_, [](const Retiring& r) {
        return !r.result.valid() || r.result.wait_for(0s) == std::future_status::ready;
    });
    if (!visit_)
        retire();
    if (!result_.valid() || (delivery_ == Delivery::WhenReady && result_.wait_for(0s) != std::future_status::ready))
        return;
    if (const auto room = takeResult())
        std::exchange(arrived_, nullptr)(*room);
}

std::optional<shell::LoadedRoom> Fetcher::takeResult() {
    try {
        return result_.get();
    } catch (const std::exception& error) {
        log_ << "tallowby: room " << room_ << " cannot be fetched: " << oneLine(error.what()) << '\n';
        return std::nullopt;
    }
}

} // namespace tallowby::fetched
