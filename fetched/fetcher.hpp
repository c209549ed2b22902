// Downloads and checks a room on a thread of its own, and hands it over on the game's.
#pragma once

#include "shell/services.hpp"

#include <future>
#include <mutex>
#include <ostream>
#include <thread>
#include <vector>

namespace tallowby::fetched {

enum class Delivery {
    WhenReady,
    Awaited, ///< Takes no game time however long it really takes, so that a run on a virtual clock repeats.
};

/// Downloads, checks and reads a room on the thread that calls it. Throws on any failure.
shell::LoadedRoom loadRoom(int room, const std::string& address, const std::string& publicKey,
                           const std::stop_token& stop = {});

/// Destroying it gives up the download or the checks that are under way, and waits for neither: a thread that is
/// still busy a moment later is left to end by itself, and calls nothing of the fetcher's any more.
class Fetcher {
public:
    /// Each failure is one line in the log. `wake` is called from the other thread once there is news to deliver,
    /// and must return at once.
    Fetcher(
        std::string publicKey, std::ostream& log, Delivery delivery, std::function<void()> wake = [] {});
    Fetcher(const Fetcher&) = delete;
    Fetcher& operator=(const Fetcher&) = delete;
    ~Fetcher();

    /// For the shell. Only the latest request counts: it asks any earlier one to stop, without waiting for it.
    shell::RoomFetcher service();
    /// Calls back the shell if its room has come, or gives up a download whose visit is over. Never call it from a
    /// handler.
    void deliver();

private:
    using Arrived = std::function<void(const shell::LoadedRoom&)>;

    void fetch(int room, const std::string& address, const display::Clip& visit, Arrived arrived);
    std::optional<shell::LoadedRoom> takeResult();

    /// Shared with the threads, so that none of them wakes the game once the fetcher has gone.
    struct Waker {
        std::mutex mutex;
        std::function<void()> wake;
    };

    std::string publicKey_;
    bool keyIsSound_ = true;
    std::ostream& log_;
    Delivery delivery_;
    std::shared_ptr<Waker> waker_;

    int room_ = 0;
    display::Clip visit_;
    Arrived arrived_;
    std::future<shell::LoadedRoom> result_;
    std::jthread worker_;

    /// Downloads given up, whose threads may still be reading. Each is joined once it has finished.
    struct Retiring {
        std::future<shell::LoadedRoom> result;
        std::jthread worker;
    };
    std::vector<Retiring> retiring_;
    void retire();
};

} // namespace tallowby::fetched
