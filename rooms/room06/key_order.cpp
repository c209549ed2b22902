/*
 * Counts right presses in a row on twelve keys and solves the puzzle at the fourth, if the gate
 * allows. wire() gives each key its index from 0, and press() compares that index with the count
 * so far.
 */
#include "rooms/room06/key_order.hpp"

namespace tallowby::rooms::room06 {

using namespace engine;

namespace {

constexpr std::size_t keyCount = 12;
constexpr std::size_t orderLength = 4;

struct KeyOrder {
    Scene scene;
    Puzzle puzzle;
    std::vector<Clip> keys;
    std::size_t pressed = 0;

    void wire() {
        keys = piecesOf(scene, keyCount);
        for (std::size_t key = 0; key < keys.size(); ++key)
            keys[key].onPress([this, key] { press(key); });
    }

    void press(std::size_t key) {
        // With two keys down, only index 2 is right. A count of four has its own test, as index 4
        // would otherwise match it and be lit as a fifth.
        if (key != pressed || pressed == orderLength) {
            startOver();
            return;
        }
        keys[key].goTo(2);
        keys[key].setGlow(display::Glow{});
        if (++pressed == orderLength && puzzle.gate(scene))
            puzzle.solve(scene, keys);
    }

    void startOver() {
        pressed = 0;
        for (const Clip& key : keys) {
            key.goTo(1);
            key.setGlow(std::nullopt);
        }
    }
};

} // namespace

Step keyOrder(Puzzle puzzle) {
    return puzzleOf<KeyOrder>(std::move(puzzle));
}

} // namespace tallowby::rooms::room06
