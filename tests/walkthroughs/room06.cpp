/*
 * Builds the goals that win room 6, partly from loops over cards and tokens, and plays its two
 * custom puzzles, a memory game and a keypad. The memory game is played in two passes: learnPairs
 * turns up every card once and notes its face, then matchPairs taps the pairs that are left.
 * learnPairs lies outside the unnamed namespace so that other tests can call it.
 */
#include "tests/walkthroughs/room06.hpp"

#include "rooms/registry.hpp"
#include "rooms/room06/objects.hpp"

namespace tallowby::test {

using display::numbered;

std::vector<CardPair> learnPairs(Player& player) {
    player.reenter();
    // Keyed by the frame a card shows when turned up, so two cards with the same face end up in
    // one entry.
    std::map<int, std::vector<std::string>> byFace;
    for (int number = 1; number <= 16; ++number) {
        const std::string card = numbered("quil8.s", number);
        player.tap(card);
        // The frame is read straight after the tap, before the card can be turned back.
        byFace[player.frame(card)].push_back(card);
        // Cards are turned two at a time, and the pause lets each two settle before the next is
        // tapped.
        if (number % 2 == 0)
            player.wait(500ms);
    }
    std::vector<CardPair> pairs;
    // Frame 1 is a card lying face down. Two cards of one face that were turned up together, such
    // as 3 and 4, are already matched and no longer show it, so they are left out. Looking at the
    // first card is enough, as both are in the same state. If a face had turned up only once,
    // at(1) would throw.
    for (const auto& [face, cards] : byFace)
        if (player.frame(cards.at(0)) == 1)
            pairs.emplace_back(cards.at(0), cards.at(1));
    return pairs;
}

namespace {

using namespace rooms::room06;
using engine::open;
using engine::use;

// Calling a family with a number gives a flag that can serve as a goal's test, as gap(3) does
// below.
constexpr engine::Family gap{"gap"};
constexpr engine::Family gathered{"k"};

// The view must not be left between learning and matching, since coming back deals the cards
// afresh and the learnt names would no longer fit. If the first pass happened to match every pair,
// nothing remains but the wait.
void matchPairs(Player& player) {
    for (const auto& [first, second] : learnPairs(player)) {
        player.tap(first);
        player.tap(second);
    }
    player.wait(900ms);
}

/// The first press is a wrong one, which puts out whatever was lit.
void pressKeys(Player& player) {
    // If 1 and 2 are still lit from an earlier attempt, 12 clears them and the sequence starts
    // again from 1, so the view need not be left.
    for (const int key : {12, 1, 2, 3, 4})
        player.tap(numbered("quil9.s", key));
}

std::vector<Goal> goals() {
    std::vector<Goal> all;
    const auto then = [&all](std::initializer_list<Goal> more) { all.insert(all.end(), more); };

    // Everything that lies about comes first, which fills the bar to its fourth page.
    const std::vector<std::pair<std::string, std::vector<int>>> lying{{"zoom1", {PosterTile}},
                                                                      {"zoom18", {2, 15}},
                                                                      {"zoom25", {HexagonToken}},
                                                                      {"zoom4", {9, 10}},
                                                                      {"zoom10", {8, 11}},
                                                                      {"zoom7", {12}},
                                                                      {"zoom15", {13}},
                                                                      {"zoom17", {14}},
                                                                      {"zoom19", {16}},
                                                                      {"zoom20", {17}},
                                                                      {"zoom21", {18, 19, 20, Dagger}},
                                                                      {"zoom26", {CrossToken}}};
    // Gives one take goal per object, so the zoom18 entry becomes a take of 2 and then a take of
    // 15.
    for (const auto& [view, objects] : lying)
        for (const int object : objects)
            then({take(object, view)});

    then({useOn(PosterTile, "zoom3", 1, posterTileFitted), sortTiles("zoom3", "quil1", inOrder(9), posterWhole),
          take(Programme, "zoom3"), tapOn(Programme, "panel4.Programme.pb", gap(3)),
          setDials("zoom5", "quil2", {4, 3, 2, 1}, bulbCompartmentOpen), take(Bulb, "zoom4"),
          useOn(Bulb, "zoom32", 2, bulbFitted),
          setDials("zoom30", "quil3", {7, 5, 3, 9}, windingKeyCompartmentOpen), take(WindingKey, "zoom4"),
          useOn(WindingKey, "zoom9", 3, automatonWound),
          setDials("zoom11", "quil4", {18, 9, 19, 8}, wandCompartmentOpen), take(Wand, "zoom10"),
          useOn(Wand, "zoom12", 4, cardCaseOpen)});
    // Cards are paired with targets by position: the first goes to cardTarget(1), the second to
    // cardTarget(2). The same target number also picks the flag that shows the card was placed.
    for (int slot = 1; const int card : cards) {
        const int target = cardTarget(slot++);
        then({useOn(card, "zoom14", target, use(target))});
    }
    then({setDials("zoom31", "quil5", {4, 3, 2, 1}, discCompartmentOpen), take(Disc, "zoom4"),
          tapOn("zoom22", "ccd", gap(16)), useOn(Disc, "zoom22", 6, discInserted), visit("zoom22", gap(2)),
          setDials("zoom6", "quil6", {8, 6, 9, 7}, envelopeCompartmentOpen), take(Envelope, "zoom4"),
          take(SpiritBox, "zoom4"), tapOn(Envelope, "panel30.Envelope.pb", gap(6)),
          setDials("zoom33", "quil7", {6, 4, 7, 9}, doorKeyCompartmentOpen), take(DoorKey, "zoom36"),
          useOn(Dagger, "zoom7", 5, sofaCut), take(TriangleToken, "zoom7"), tapOn("zoom20", "pil", gap(1)),
          take(CrescentToken, "zoom20")});
    // Each token gives two goals, first placing it on its box and then tapping the battery piece
    // of that box. The second depends on the first, so they stay together.
    for (int box = 1; const Object token : tokens) {
        then({useOn(token, "zoom27", boxTarget(box), use(boxTarget(box))),
              tapOn("zoom27", numbered("thingss", batteryPiece(box)), gathered(batteryPiece(box)))});
        ++box;
    }
    then({tapOn(SpiritBox, "pkl", gap(4))});
    // Steps from the first battery target to the fourth by adding one, which relies on the four
    // being numbered consecutively.
    for (int target = batteryTarget(1); target <= batteryTarget(4); ++target)
        then({useOn(Batteries, SpiritBox, target, use(target))});
    // The door key was taken long before, but it is used last, after the medallion is fitted and
    // the keypad solved.
    then({tapOn(SpiritBox, "pkl1", gap(5)),
          {pairsMatched, "zoom28", matchPairs},
          take(Medallion, "zoom35"),
          useOn(Medallion, "zoom29", 29, medallionFitted),
          {keypadSolved, "zoom34", pressKeys},
          useOn(DoorKey, "zoom29", 30, doorUnlocked)});
    return all;
}

Walkthrough parlour() {
    return {.room = rooms::definitionOf(6),
            .routes = {{"zoom5", "zoom4", "ccc1"},
                       {"zoom6", "zoom4", "ccc2"},
                       {"zoom30", "zoom4", "ccc3"},
                       {"zoom31", "zoom4", "ccc4"},
                       {"zoom11", "zoom10", "oi"},
                       {"zoom33", "zoom36", "oi1"},
                       {"zoom14", "zoom12", "py"},
                       {"zoom27", "zoom21", "ccc5"},
                       {"zoom28", "zoom35", "pp"},
                       {"zoom34", "zoom29", "ps"}},
            .goals = goals()};
}

const Registration registration(6, parlour);

} // namespace
} // namespace tallowby::test
