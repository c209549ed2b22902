// The whole game against a real server.
#include "fetched/room_package.hpp"
#include "platform/download.hpp"
#include "platform/files.hpp"
#include "tests/fetched/cellar.hpp"
#include "tests/support/scratch_folder.hpp"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <future>
#include <semaphore>

namespace tallowby::test {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;
using testing::HasSubstr;

constexpr const char* binary = "application/octet-stream";

// Each test gets its own server on a loopback port. A single catch-all route looks up the handler
// by path, so a test can add handlers while the server is already listening. Tests and server
// threads share handlers_ under mutex_, and the two semaphores let a test decide when a stalled
// answer goes on.
class Fetching : public testing::Test {
protected:
    Fetching() {
        // Keeps a proxy named in the environment from coming between this server and a client that
        // honours the variable.
        setenv("no_proxy", "127.0.0.1", 1);
        // Several tests drop a download halfway. Writing to a socket whose other end has closed
        // raises SIGPIPE, which by default would end the whole test process.
        std::signal(SIGPIPE, SIG_IGN);
        server_.Get("/.*", [this](const Request& request, Response& response) {
            std::unique_lock lock(mutex_);
            // The handler is copied under the lock and run without it. A stalled handler that kept
            // the mutex would block answer() and the lookup for every other request.
            const httplib::Server::Handler handler = handlers_.at(request.path);
            lock.unlock();
            handler(request, response);
        });
        // Binding comes before the thread starts, so port_ is known before any address is built
        // from it.
        port_ = server_.bind_to_any_port("127.0.0.1");
        listening_ = std::jthread([this] { server_.listen_after_bind(); });
        // The constructor returns only once the listener runs, so that the destructor's stop() has
        // something to stop.
        while (!server_.is_running())
            std::this_thread::yield();
    }
    // Stopping makes listen_after_bind() return, without which the join of listening_ would never
    // end. The server also waits for handlers that are still running, so a test that uses stall()
    // must release goOn once for each stalled request before it finishes.
    ~Fetching() override { server_.stop(); }

    /// Each gives the address at which it answers.
    std::string answer(httplib::Server::Handler handler) {
        const std::scoped_lock lock(mutex_);
        // The count of handlers serves as the path: the first is "/0", the next "/1". Nothing is
        // ever erased, so no path comes twice, provided that counting and inserting happen under
        // one lock.
        const std::string path = "/" + std::to_string(handlers_.size());
        handlers_[path] = std::move(handler);
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    std::string serve(const std::string& body) {
        // The body is captured by value because the handler runs long after this call has
        // returned.
        return answer([body](const Request&, Response& response) { response.set_content(body, binary); });
    }
    std::string redirectTo(const std::string& address) {
        return answer([address](const Request&, Response& response) { response.set_redirect(address); });
    }
    /// Says that it has been `asked`, and sends the package only when it is told to `goOn`.
    std::string stall() {
        // Semaphores keep count, so a signal given before the other side waits for it is not lost.
        // Each request uses up one permit of goOn.
        return answer([this](const Request&, Response& response) {
            asked.release();
            goOn.acquire();
            response.set_content(package, binary);
        });
    }

    const std::string package = signedPackage(cellarFiles());
    std::counting_semaphore<> asked{0};
    std::counting_semaphore<> goOn{0};

private:
    std::mutex mutex_;
    std::map<std::string, httplib::Server::Handler> handlers_;
    httplib::Server server_;
    int port_ = 0;
    // Declared last and so destroyed first: the thread is joined while the server, the handlers
    // and the package they read still exist.
    std::jthread listening_;
};

/// A port to which no connection is ever made: its queue is full, and nothing takes from it.
class FullQueue {
public:
    // Port 0 lets the system pick a free port, and getsockname() writes the chosen one back into
    // `address`, which the connects below then use.
    FullQueue() {
        sockaddr_in address{
            .sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof address;
        const int listener = socket(AF_INET, SOCK_STREAM, 0);
        sockets_.push_back(listener);
        if (bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(listener, 0) != 0 ||
            getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::system_error(errno, std::generic_category(), "listen");
        port_ = ntohs(address.sin_port);
        // With a backlog of 0 the queue has room for hardly any connection, and nobody calls
        // accept(), so three attempts fill it. They are non-blocking because an attempt that finds
        // the queue full would otherwise hang here. Their results don't matter; the sockets only
        // have to stay open.
        for (int waiting = 0; waiting < 3; ++waiting) {
            sockets_.push_back(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
            connect(sockets_.back(), reinterpret_cast<sockaddr*>(&address), size);
        }
    }
    // A copy would close the same descriptors a second time.
    FullQueue(const FullQueue&) = delete;
    FullQueue& operator=(const FullQueue&) = delete;
    ~FullQueue() {
        for (const int open : sockets_)
            close(open);
    }

    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    std::vector<int> sockets_;
    int port_ = 0;
};

int seconds(drive::Driver& game) {
    return game.device().game().shell().progress().timeCount(cellarRoom);
}

void leaveRoom(drive::Driver& game) {
    game.tap("options");
    game.wait(500ms);
    game.tap("levelSelectBtn");
}

// Begins a second visit to the same room, and with it a second request.
void chooseAgain(drive::Driver& game) {
    leaveRoom(game);
    game.tap("levl17");
    game.wait(20ms);
}

TEST_F(Fetching, EveryVisitDownloadsTheRoomAndStartsItsClock) {
    // Counted on the server's threads and read on the test's, hence atomic.
    std::atomic<int> requests = 0;
    // The room's address only redirects, so each visit also shows that redirects are followed.
    // Just the final handler counts, which makes two visits come to 2 and not 4.
    const auto game = chooseRoomAt(redirectTo(answer([&](const Request&, Response& response) {
        ++requests;
        response.set_content(package, binary);
    })));
    game->wait(3s);
    EXPECT_FALSE(game->find("loader_mc").visible());
    EXPECT_EQ(seconds(*game), 3);
    game->tap("hit1");

    chooseAgain(*game);
    EXPECT_EQ(game->state().inRoom.view, "main");
    EXPECT_EQ(requests, 2);
}

TEST_F(Fetching, AFailureLeavesTheIndicatorUpAndWritesOneLine) {
    const std::string archive = platform::writeArchive(cellarFiles());
    std::string flipped = package;
    // Turns over a single bit in the middle of the package and leaves its length alone.
    flipped[flipped.size() / 2] ^= 1;
    const ScratchFolder folder;
    // The file holds a good package, so the redirect to it can be refused only for leading from
    // http to a file.
    platform::replaceFile(folder / "sound.pack", package);
    const auto layout = nlohmann::json::parse(cellarFiles().at("layout.json"));
    // Symbols are numbered from 0, so this is the index of the last one. A case below makes that
    // symbol's first layer place the symbol itself, which must be refused although the index
    // exists in the list.
    const std::size_t root = layout["symbols"].size() - 1;
    platform::ArchiveFiles cutPicture = cellarFiles();
    std::string& picture = cutPicture.at(layout["pictures"][0][0]);
    // The picture loses its last 8 bytes before the package is signed. The signature therefore
    // holds, and the damage has to be found in the picture itself.
    picture.resize(picture.size() - 8);

    const auto truncated = [this](const Request&, Response& response) {
        // Announces the full length, sends half of it and then breaks off by returning false, so
        // the client gets fewer bytes than it was promised.
        response.set_content_provider(package.size(), binary, [this](auto, auto, httplib::DataSink& sink) {
            sink.write(package.data(), package.size() / 2);
            return false;
        });
    };
    const auto endless = [](const Request&, Response& response) {
        // Chunked content announces no length, so the limit can only be noticed while data
        // arrives: the 65th block of 1 MiB passes 64 MiB. The write returns false once the client
        // has gone, and that ends the handler.
        response.set_chunked_content_provider(binary, [block = std::string(1 << 20, 'x')](auto, auto& sink) {
            return sink.write(block.data(), block.size());
        });
    };
    // Signs the package after the change, so the check of the signature passes and the altered
    // value is what gets refused.
    const auto altered = [this](const char* file, const std::string& pointer, const nlohmann::json& value) {
        return serve(signedPackage(cellarWith(file, pointer, value)));
    };
    // Pairs an address with words its complaint must contain, roughly in the order in which a
    // fetch can fail: connecting, answering, size, signature, content. A package sealed for
    // another room fails as one sealed with another key does. The last row puts a line break into
    // a member's name and expects a space in the log, since text from a package must not start a
    // new log line.
    const std::pair<std::string, const char*> cases[] = {
        {"http://127.0.0.1:1/", "connect"},
        {"ftp://127.0.0.1:1/", "\"ftp\""},
        {answer([](const Request&, Response& response) { response.status = 404; }), "404"},
        {redirectTo(platform::fileAddress(folder / "sound.pack")), "\"file\""},
        {answer(truncated), "bytes"},
        {answer(endless), "larger than 64 MiB"},
        {serve(""), "signature"},
        {serve(flipped), "signature"},
        {serve(fetched::seal(archive, cellarRoom, platform::makeKeyPair().privateKey)), "signature"},
        {serve(fetched::seal(archive, cellarRoom + 1, testKeys().privateKey)), "signature"},
        {serve(fetched::seal("no archive", cellarRoom, testKeys().privateKey)), "not a package"},
        {serve(signedPackage(cutPicture)), ".webp"},
        {altered("layout.json", "/pictures/0/1", 5000), "out of range"},
        {altered("layout.json", "/symbols/" + std::to_string(root) + "/layers/0/symbol", root), "out of range"},
        {altered("room.json", "/useRules/0/object", "rope"), "no object rope"},
        {altered("room.json", "/two\nlines", 1), "two lines"},
    };
    for (const auto& [address, complaint] : cases) {
        SCOPED_TRACE(complaint);
        // Capturing starts before the game is made, so nothing it says early is missed. Only one
        // capture may be open at a time, so each round ends its own before the next begins.
        testing::internal::CaptureStderr();
        const auto game = chooseRoomAt(address);
        game->wait(3s);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_THAT(log, HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(log, '\n'), 1);
        EXPECT_TRUE(game->find("loader_mc").visible());
        EXPECT_EQ(game->state().room, 0);
        EXPECT_EQ(seconds(*game), 0);
        // The player must still be able to leave, and the failed visit must leave no selectCnt in
        // the store.
        leaveRoom(*game);
        EXPECT_EQ(game->state().screen, "levelpage");
        EXPECT_FALSE(game->device().store().find("selectCnt"));
    }
}

TEST_F(Fetching, AnUnusableKeyIsSaidOnceAtTheStartAndNoRoomIsLetIn) {
    testing::internal::CaptureStderr();
    // The package and its address are good, so the key alone can be to blame. The room is chosen
    // twice, yet the log must hold one line.
    const auto game = chooseRoomAt(serve(package), fetched::Delivery::Awaited, "not a key");
    game->wait(3s);
    chooseAgain(*game);
    game->wait(3s);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, HasSubstr("fetched rooms cannot be shown"));
    EXPECT_EQ(std::ranges::count(log, '\n'), 1);
    EXPECT_TRUE(game->find("loader_mc").visible());
    EXPECT_EQ(game->state().room, 0);
}

// A game that waited for this server would never end the test.
TEST_F(Fetching, ASilentServerHoldsUpNeitherTheGameNorItsEnd) {
    auto game = chooseRoomAt(stall(), fetched::Delivery::WhenReady);
    // Once this returns, the request has reached the server and hangs there, so the wait that
    // follows really runs beside an unanswered download.
    asked.acquire();
    game->wait(3s);
    chooseAgain(*game);
    // Shows that the second visit sent its own request while the first was still unanswered.
    asked.acquire();
    EXPECT_EQ(game->state().room, 0);
    // Both handlers are still held here. If destroying the game waited for either, the release
    // below would never be reached.
    game.reset();
    goOn.release(2);
}

// Quitting gives up the room that is being checked, and waits for none of it.
TEST_F(Fetching, QuittingWaitsForNoCheck) {
    // Made large so that checking it outlasts the 300 ms wait below. Should the room arrive
    // sooner, the assertion stops the test, because quitting would then prove nothing.
    const std::string crowded = signedPackage(crowdedCellar(40'000, 40'000));
    auto game = chooseRoomAt(answer([&](const Request&, Response& response) {
                                 response.set_content(crowded, binary);
                                 asked.release();
                             }),
                             fetched::Delivery::WhenReady);
    asked.acquire();
    game->wait(300ms);
    ASSERT_EQ(game->state().room, 0) << "the room is still being checked";
    const auto quitting = std::chrono::steady_clock::now();
    game.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - quitting, 2s);
}

// A server that cannot be reached, that never answers, or that hardly does, is given up as any failed download is.
TEST_F(Fetching, ADownloadThatStallsIsGivenUp) {
    const FullQueue unreachable;
    // One byte every 100 ms is about 10 bytes a second. The connection is never silent for long,
    // so only a limit on speed can end this download.
    const std::string trickle = answer([](const Request&, Response& response) {
        response.set_chunked_content_provider(binary, [](std::size_t, httplib::DataSink& sink) {
            std::this_thread::sleep_for(100ms);
            return sink.write("x", 1);
        });
    });
    const std::pair<std::string, const char*> cases[] = {
        {unreachable.address(), "Timeout"}, {stall(), "too slow"}, {trickle, "too slow"}};
    for (const auto& [address, complaint] : cases) {
        SCOPED_TRACE(complaint);
        std::stop_source unwanted;
        // Runs on a thread of its own so that a download that never gives up costs 30 seconds and
        // a failed test instead of hanging it.
        auto downloaded = std::async(std::launch::async, [&] {
            try {
                platform::download(address, unwanted.get_token(), {.connecting = 1s, .slowFor = 1s});
                return std::string("downloaded");
            } catch (const platform::DownloadError& error) {
                return std::string(error.what());
            }
        });
        const bool ended = downloaded.wait_for(30s) == std::future_status::ready;
        // Must come before get(): both get() and the destructor of a future from std::async wait
        // for the task, and the stop request is what ends one that hangs.
        unwanted.request_stop();
        EXPECT_TRUE(ended);
        EXPECT_THAT(downloaded.get(), HasSubstr(complaint));
    }
    goOn.release();
}

// Reading a pipe would never begin, and reading a device might never end.
TEST_F(Fetching, AFileAddressMustNameARegularFile) {
    const ScratchFolder folder;
    const auto pipe = folder / "level17.pack";
    // Opening a pipe for reading blocks until somebody opens it for writing, and nobody does here.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::ostringstream log;
    std::counting_semaphore<> woken{0};
    fetched::Fetcher fetcher(testKeys().publicKey, log, fetched::Delivery::WhenReady, [&] { woken.release(); });
    const display::Stage stage;
    for (const std::filesystem::path& file : {pipe, std::filesystem::path("/dev/zero")}) {
        fetcher.service()(cellarRoom, platform::fileAddress(file), stage.root(), [](const auto&) {});
        const bool ended = woken.try_acquire_for(10s);
        // O_NONBLOCK makes this open fail at once when there is no reader, where it would
        // otherwise wait for one.
        if (!ended)
            close(open(pipe.c_str(), O_WRONLY | O_NONBLOCK)); // lets a reader that waits for a writer go on
        EXPECT_TRUE(ended);
        // The complaint is looked for only after deliver(), which is when a finished fetch is
        // dealt with.
        fetcher.deliver();
        EXPECT_THAT(log.str(), HasSubstr(file.string() + ": not a regular file"));
    }
}

// An address without a scheme names a file among the game's own, and never one elsewhere.
TEST_F(Fetching, AnAddressWithoutASchemeStaysInTheGamesFolder) {
    const ScratchFolder folder;
    platform::replaceFile(folder / "level17.pack", package);
    // Two ways to the same good package: a relative path that climbs out of the resource folder,
    // and an absolute one. The file exists and is sound, so only its place can be the reason for
    // refusing it.
    const std::filesystem::path outside[] = {
        std::filesystem::relative(folder / "level17.pack", platform::resourceDirectory()), folder / "level17.pack"};
    for (const std::filesystem::path& address : outside) {
        SCOPED_TRACE(address);
        testing::internal::CaptureStderr();
        const auto game = chooseRoomAt(address);
        game->wait(3s);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_THAT(log, HasSubstr(address.string() + " is no https, http or file address"));
        EXPECT_TRUE(game->find("loader_mc").visible());
        EXPECT_EQ(game->state().room, 0);
    }
}

TEST_F(Fetching, OnlyTheLatestRequestIsDeliveredAndOnlyWhenAskedFor) {
    std::ostringstream log;
    std::counting_semaphore<> woken{0};
    std::vector<std::string> arrivals;
    fetched::Fetcher fetcher(testKeys().publicKey, log, fetched::Delivery::WhenReady, [&] { woken.release(); });
    const display::Stage stage;
    fetcher.service()(cellarRoom, stall(), stage.root(), [&](const auto&) { arrivals.emplace_back("first"); });
    // Makes sure the first request is under way before the second replaces it.
    asked.acquire();
    fetcher.service()(cellarRoom, serve(package), stage.root(),
                      [&](const auto&) { arrivals.emplace_back("second"); });
    goOn.release();
    // Two wakes are awaited, one for each request, as the replaced one reports its end too.
    // Nothing may have arrived yet, because arrivals come only through deliver().
    woken.acquire();
    woken.acquire();
    EXPECT_THAT(arrivals, testing::IsEmpty());

    fetcher.deliver();
    // Called once per wake, as a game would do. The extra call must neither deliver "second" again
    // nor bring "first".
    fetcher.deliver();
    EXPECT_THAT(arrivals, testing::ElementsAre("second"));

    // Not even a failure is heard of once its visit is over.
    fetcher.service()(cellarRoom, serve("rubbish"), display::Clip(), {});
    woken.acquire();
    fetcher.deliver();
    EXPECT_EQ(log.str(), "");
}

// The game's thread must not wait for a thread that is still busy with a room nobody wants any more.
TEST_F(Fetching, ANewRequestDoesNotWaitForTheOneItEnds) {
    std::ostringstream log;
    std::counting_semaphore<> woken{0};
    std::counting_semaphore<> finish{0};
    fetched::Fetcher fetcher(testKeys().publicKey, log, fetched::Delivery::WhenReady, [&] {
        // The callback holds on to the thread that calls it until `finish` is released, which
        // keeps the first request's thread busy while the second request is made.
        woken.release();
        finish.acquire();
    });
    const display::Stage stage;
    fetcher.service()(cellarRoom, serve(package), stage.root(), [](const auto&) {});
    woken.acquire();
    auto second = std::async(std::launch::async, [&] {
        fetcher.service()(cellarRoom, serve(package), stage.root(), [](const auto&) {});
    });
    const bool returned = second.wait_for(10s) == std::future_status::ready;
    // One permit for each request's callback, given before the expectation and before the future
    // and the fetcher are destroyed, since these could otherwise wait for ever.
    finish.release(2);
    EXPECT_TRUE(returned);
}

} // namespace
} // namespace tallowby::test
