/*
 * Deals eight faces over sixteen cards, turns up the card that is pressed, compares cards two by
 * two and solves the puzzle once none is face down. A press disarms its own card, so a miss has to
 * arm the cards again, both at once and after the delayed turn-over. Each press also copies the
 * frames on show into the record shared with the caller.
 */
#include "rooms/room06/memory_game.hpp"

#include "chance/shuffle.hpp"
#include "engine/room.hpp"

#include <algorithm>
#include <utility>

namespace tallowby::rooms::room06 {

using namespace engine;
using chance::shuffledNumbers;

namespace {

constexpr int faceDown = 1;
constexpr Time beforeTurnOver = 500ms;

struct MemoryGame {
    Scene scene;
    std::shared_ptr<CardRecord> record;
    Puzzle puzzle;
    std::vector<Clip> cards;
    std::array<int, memoryCards> prob{}; ///< The face of each card.
    std::optional<std::size_t> pending;
    bool won = false;

    void wire() {
        cards = piecesOf(scene, memoryCards);
        const auto faces = shuffledNumbers(2, 9, scene.room.host().chance());
        const auto places = shuffledNumbers(1, memoryCards, scene.room.host().chance());
        // The remainder deals each face twice: faces[0] goes to the places drawn at i = 0 and i =
        // 8. Places count from 1 and prob from 0, hence the subtraction.
        for (std::size_t i = 0; i < places.size(); ++i)
            prob[static_cast<std::size_t>(places[i] - 1)] = faces[i % faces.size()];
        armAllButPending();
    }

    void armAllButPending() {
        // An empty pending is unequal to every index, so all cards are armed then. Otherwise the
        // waiting card stays out, or a second tap would compare it with itself.
        for (std::size_t card = 0; card < cards.size(); ++card)
            if (card != pending)
                cards[card].onPress([this, card] { press(card); });
    }

    void press(std::size_t card) {
        cards[card].off(display::Event::Down);
        cards[card].goTo(prob[card]);
        // pending is emptied before compare() runs, so the arming after a miss takes in both
        // cards.
        if (pending)
            compare(*std::exchange(pending, std::nullopt), card);
        else
            pending = card;

        std::ranges::transform(cards, record->begin(), &Clip::frame);
        won = std::ranges::count(*record, faceDown) == 0;
        if (won)
            puzzle.solve(scene, cards);
    }

    void compare(std::size_t first, std::size_t second) {
        if (prob[first] == prob[second]) {
            // The turn-over of an earlier miss may have hidden it meanwhile.
            cards[first].goTo(prob[first]);
            return;
        }
        armAllButPending();
        scene.self.after(beforeTurnOver, [this] { turnOver(); });
    }

    void turnOver() {
        // Cards can be pressed during the wait after a miss, so the game may be won before this
        // runs. The finished board must then stay face up.
        if (won)
            return;
        for (const Clip& card : cards)
            card.goTo(faceDown);
        // A pair found since the miss is face down again too, and must take taps like the rest.
        armAllButPending();
    }
};

} // namespace

Step memoryGame(std::shared_ptr<CardRecord> record, Puzzle puzzle) {
    return puzzleOf<MemoryGame>(std::move(record), std::move(puzzle));
}

} // namespace tallowby::rooms::room06
