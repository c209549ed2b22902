/*
 * Checks a decoder that works ahead on its own thread. A test says with want() which pictures it
 * expects to need and within how many bytes, waits until the thread is idle, and then collects
 * pixels with take(). The fake decoder notes the index of each picture, so the tests can tell what
 * was decoded, in which order and how often.
 */
#include "platform/lookahead.hpp"

#include <gmock/gmock.h>

#include <future>
#include <thread>

namespace tallowby::platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

/// Four opaque pictures of 10 by 10 pixels, kept in 150 bytes each once decoded, and a decoder that notes what it
/// is asked.
struct Ahead : testing::Test {
    Ahead() {
        library->pictures.resize(4);
        for (auto& picture : library->pictures)
            picture = {.width = 10, .height = 10, .opaque = true};
    }

    PictureOrder order(int picture) const { return {library, &library->pictures.at(picture), {10, 10}}; }
    sdl::Surface take(int picture) { return lookahead.take(library->pictures.at(picture), {10, 10}); }
    // Gives up after about 10 seconds, so a thread that never becomes idle fails the test instead
    // of hanging it.
    void awaitIdle() const {
        for (auto waited = 0ms; lookahead.busy() && waited < 10s; waited += 1ms)
            std::this_thread::sleep_for(1ms);
        ASSERT_FALSE(lookahead.busy());
    }

    std::shared_ptr<display::Library> library = std::make_shared<display::Library>();
    std::mutex mutex;
    std::vector<int> decoded;
    std::function<void()> whileDecoding = [] {};
    // Declared last and so destroyed first, while the members its decoder uses still exist. The
    // hook runs before the picture is noted, so a hook that throws leaves no entry in `decoded`.
    Lookahead lookahead{[this](const display::Library& from, const display::Picture& picture, SDL_Point size) {
        whileDecoding();
        const std::scoped_lock lock(mutex);
        decoded.push_back(static_cast<int>(&picture - from.pictures.data()));
        return Planes(size, false);
    }};
};

TEST_F(Ahead, DecodesWhatIsWantedOnceInOrderAndHandsEachOverOnce) {
    // Picture 2 is named twice but counts once: 2 × 150 = 300 bytes.
    EXPECT_EQ(lookahead.want({order(2), order(0), order(2)}, 10'000), 300u);
    awaitIdle();
    EXPECT_EQ(lookahead.bytes(), 300u);
    lookahead.want({order(0), order(2)}, 10'000);
    awaitIdle();
    EXPECT_THAT(decoded, ElementsAre(2, 0));

    const sdl::Surface pixels = take(2);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->w, 10);
    EXPECT_FALSE(take(2)) << "handed over twice";
    EXPECT_FALSE(take(1)) << "never wanted";
    EXPECT_EQ(lookahead.bytes(), 150u);
}

TEST_F(Ahead, KeepsWhatIsStillWantedAndDropsTheRest) {
    lookahead.want({order(0), order(1)}, 10'000);
    awaitIdle();
    // Picture 1 stays without being decoded again, 0 is dropped and 2 is added, which again makes
    // 300 bytes.
    lookahead.want({order(1), order(2)}, 10'000);
    awaitIdle();
    EXPECT_THAT(decoded, ElementsAre(0, 1, 2));
    EXPECT_EQ(lookahead.bytes(), 300u);
    EXPECT_FALSE(take(0));
    EXPECT_TRUE(take(1));
    EXPECT_TRUE(take(2));

    lookahead.want({order(3)}, 10'000);
    awaitIdle();
    lookahead.want({}, 10'000);
    EXPECT_EQ(lookahead.bytes(), 0u);
    EXPECT_FALSE(take(3));
}

TEST_F(Ahead, DecodesOnlyWhatFitsInTheBudgetBesidesWhatItKeeps) {
    // Two pictures take 300 of the 400 bytes; a third would make 450.
    EXPECT_EQ(lookahead.want({order(0), order(1), order(2)}, 400), 300u);
    awaitIdle();
    EXPECT_THAT(decoded, ElementsAre(0, 1));
    // The two that are kept fill the smaller budget by themselves.
    EXPECT_EQ(lookahead.want({order(3), order(0), order(1)}, 300), 300u);
    awaitIdle();
    EXPECT_THAT(decoded, ElementsAre(0, 1));
    EXPECT_FALSE(take(3));
}

TEST_F(Ahead, ATakeWaitsForThePictureInHandAndCancelsOneThatWaits) {
    std::promise<void> started;
    std::promise<void> release;
    std::atomic<bool> first = true;
    // The hook is stored in a std::function, which needs a copyable callable, so the future is
    // shared. Only the first decoding stops at the gate, as setting the promise twice would throw.
    whileDecoding = [&, gate = release.get_future().share()] {
        if (first.exchange(false)) {
            started.set_value();
            gate.wait();
        }
    };
    lookahead.want({order(0), order(1), order(2)}, 10'000);
    started.get_future().wait();
    // The gate needs a thread of its own to open it, because take(0) blocks the test's thread
    // until picture 0 is done.
    std::thread releaser([&] {
        std::this_thread::sleep_for(20ms);
        release.set_value();
    });
    EXPECT_FALSE(take(1)) << "left for the painter";
    EXPECT_TRUE(take(0)) << "the picture in hand";
    releaser.join();
    awaitIdle();
    EXPECT_THAT(decoded, ElementsAre(0, 2));
    EXPECT_TRUE(take(2));
}

TEST_F(Ahead, LetsALibraryGoAndNeverMistakesAPictureOfOneThatHasGone) {
    lookahead.want({order(0)}, 10'000);
    awaitIdle();
    const std::weak_ptr<display::Library> gone = library;
    const display::Picture* first = &library->pictures[0];
    // This was the only owner. The pixels of picture 0 are still waiting to be taken, but they
    // must not keep the library alive.
    library.reset();
    EXPECT_TRUE(gone.expired()) << "held by what it has decoded";

    library = std::make_shared<display::Library>();
    library->pictures.resize(1);
    EXPECT_FALSE(lookahead.take(*first, {10, 10}));
    EXPECT_EQ(lookahead.bytes(), 0u);
    // An order whose library has expired is passed over, so `decoded` still holds just the first
    // 0.
    lookahead.want({{gone, first, {10, 10}}}, 10'000);
    awaitIdle();
    EXPECT_THAT(decoded, ElementsAre(0));
}

TEST_F(Ahead, LeavesAPictureThatCannotBeDecodedToThePainter) {
    whileDecoding = [] { throw display::ContentError("damaged"); };
    lookahead.want({order(0)}, 10'000);
    awaitIdle();
    EXPECT_FALSE(take(0));
    EXPECT_EQ(lookahead.bytes(), 0u);
    EXPECT_THAT(decoded, IsEmpty());
}

} // namespace
} // namespace tallowby::platform
