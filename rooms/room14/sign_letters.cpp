/*
 * Runs nine tiles that step through their letters, and checks the whole cross against four words
 * after each press. A word counts only when its gate is set, and spelling it sets the gate of the
 * next, which fixes their order. The first three words clear the tiles again; the last solves the
 * puzzle.
 */
#include "rooms/room14/puzzles.hpp"

#include "engine/engine.hpp"
#include "rooms/room14/objects.hpp"

namespace tallowby::rooms::room14 {

using namespace engine;
using display::numbered;

namespace {

constexpr std::size_t tileCount = 9;
constexpr int blank = 1;

struct Word {
    Goal looks;
    Flag gate;
    Flag shown;
};

struct SignRun {
    Scene scene;
    std::vector<Clip> tiles;
    // Each `shown` flag is the `gate` of the row below, so rows can't be reordered alone. A 1
    // stands for a tile that must be blank.
    std::vector<Word> words{
        {{2, 3, 4, 5, 1, 1, 1, 1, 1}, signChartSeen, wordSpelt(1)},
        {{1, 13, 12, 11, 10, 1, 1, 1, 1}, wordSpelt(1), wordSpelt(2)},
        {{1, 1, 8, 1, 1, 1, 9, 7, 6}, wordSpelt(2), wordSpelt(3)},
        {{1, 1, 16, 1, 1, 14, 15, 17, 1}, wordSpelt(3), signSpelt},
    };

    void wire() {
        forEach(1, 3, [](int word) { return clear(wordSpelt(word)); })(scene);
        tiles = piecesOf(scene, tileCount);
        for (const Clip& tile : tiles)
            tile.onPress([this, tile] { press(tile); });
    }

    void press(const Clip& tile) const {
        // The last frame wraps to the first: on a tile of 17 frames, 17 % 17 + 1 is 1.
        tile.goTo(tile.frame() % tile.frameCount() + 1);
        for (const Word& word : words) {
            // The loop runs on after a match with the next gate already set, but the tiles still
            // show the old word, so the next one can't match in the same press.
            if (!showGoal(tiles, word.looks) || !scene.room.has(word.gate))
                continue;
            scene.room.set(word.shown);
            // The tiles clear for the next word, so a lamp beside them keeps the count.
            scene[numbered("done", static_cast<int>(&word - words.data()) + 1)].goTo(2);
            if (&word == &words.back())
                Puzzle{.atOnce = interstitial(), .solved = showFrame("/place8", 3)}.solve(scene, tiles);
            else
                flashAndClear();
        }
    }

    void flashAndClear() const {
        for (const Clip& tile : tiles) {
            if (tile.frame() == blank)
                continue;
            tile.setGlow(display::Glow{});
            tile.after(300ms, [tile] {
                tile.setGlow(std::nullopt);
                tile.goTo(blank);
            });
        }
    }
};

} // namespace

Step signLetters() {
    return [](const Scene& scene) {
        SignRun& run = scene.self.own<SignRun>(SignRun{scene});
        Puzzle{}.whenLive(scene, [&run] { run.wire(); });
    };
}

} // namespace tallowby::rooms::room14
