/*
 * Runs four kinds of puzzle: stepped dials, swapped tiles, ordered presses and dragged hands. Each
 * builder hands its options to `puzzleOf`, which makes a run object owned by the puzzle's clip and
 * calls its `wire` once the puzzle goes live. From then on input handlers drive the run, changing
 * the pieces and testing the goal and the gate. A solve is passed to the room, so its delayed
 * steps do not depend on the run still existing.
 */
#include "engine/puzzles.hpp"

#include "engine/room.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tallowby::engine {

using display::Event;

namespace {

// Counts from 1, as the instance names and frames do. `last` must not be negative, since it
// becomes an unsigned size; 0 gives an empty list.
std::vector<int> oneTo(int last) {
    std::vector<int> numbers(static_cast<std::size_t>(last));
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

struct DialRun {
    Scene scene;
    DialLock lock;
    Puzzle puzzle;
    std::vector<Clip> pressed; ///< The dials themselves, or their buttons.
    std::vector<Clip> dials;

    void wire() {
        // The goal's length decides how many pieces are looked up, so it needs an entry for every
        // dial, with 0 for one that may show anything.
        pressed = piecesOf(scene, lock.goal.size(), lock.prefix);
        dials = lock.buttonsStep.empty() ? pressed : piecesOf(scene, lock.goal.size(), lock.buttonsStep);
        for (std::size_t i = 0; i < pressed.size(); ++i) {
            if (lock.buttonsStep.empty())
                pressed[i].setHandCursor(true);
            pressed[i].on(lock.event, [this, i] { press(i); });
        }
    }

    void press(std::size_t i) const {
        const Clip& dial = dials[i];
        // Must come before the dial steps, as it reads the dial's old frame: with the dial on 3,
        // the button goes to 4 and then the dial does too.
        if (lock.buttonsFollow)
            pressed[i].goTo(dial.frame() + 1);
        // With 11 frames and a first position of 2, a dial on 11 goes to 2, so frame 1 is seen
        // only until the first press.
        dial.goTo(dial.frame() < dial.frameCount() ? dial.frame() + 1 : lock.firstPosition);
        // An empty `otherGoal` cannot match by accident, because `showGoal` also compares the
        // lengths.
        if (!showGoal(dials, lock.goal) && !showGoal(dials, lock.otherGoal))
            return;
        if (lock.gatedLate) {
            // The gate is read when the delay ends, but `atOnce` runs now whatever the gate will
            // say. The dials are not read again, so turning one meanwhile does not cancel the
            // solve.
            scene.room.finishSolve(scene, puzzle.delay, when(puzzle.gate, puzzle.solved));
            puzzle.atOnce(scene);
        } else if (puzzle.gate(scene)) {
            puzzle.solve(scene, pressed);
        }
    }
};

struct TileRun {
    Scene scene;
    TileSwap swap;
    Puzzle puzzle;
    std::vector<Clip> tiles;
    Clip chosen;

    void wire() {
        tiles = piecesOf(scene, static_cast<std::size_t>(swap.tiles));
        if (swap.dealt) {
            const auto genarr = chance::shuffledNumbers(1, swap.tiles, scene.room.host().chance());
            // Tile k gets the k-th shuffled number as its frame. This happens when the puzzle goes
            // live, not when it is first shown.
            for (std::size_t i = 0; i < tiles.size(); ++i)
                tiles[i].goTo(genarr[i]);
        }
        for (std::size_t i = 0; i < tiles.size(); ++i)
            if (std::ranges::count(swap.deadTiles, static_cast<int>(i) + 1) == 0)
                tiles[i].onPress([this, tile = tiles[i]] { press(tile); });
    }

    void press(const Clip& tile) {
        // The first tap only remembers a tile; the second swaps and forgets it. With tiles on
        // frames 3 and 1, tapping both leaves 1 and 3. Tapping one tile twice changes nothing and
        // cancels the choice.
        if (chosen) {
            const int frame = chosen.frame();
            chosen.goTo(tile.frame());
            tile.goTo(frame);
        }
        chosen = chosen ? Clip() : tile;
        // Tested after a first tap as well, so tiles already in order, or refused earlier by the
        // gate, are accepted on the next tap without a swap.
        if (showGoal(tiles, swap.goal) && puzzle.gate(scene))
            puzzle.solve(scene, tiles);
    }
};

struct PressRun {
    Scene scene;
    OrderedPresses presses;
    Puzzle puzzle;
    std::vector<Clip> buttons;
    // Right presses so far, and so also the index in `order` of the button expected next.
    std::size_t count = 0;

    void wire() {
        buttons = piecesOf(scene, static_cast<std::size_t>(presses.buttons));
        for (int number = 1; number <= presses.buttons; ++number)
            buttons[number - 1].onPress([this, number] { press(number); });
    }

    Clip lamp(int number) const { return scene[display::numbered("l", number)]; }
    Clip button(int number) const { return buttons[static_cast<std::size_t>(number - 1)]; }

    void press(int number) {
        using enum OrderedPresses::Gate;
        if (presses.gateAt == AtEachPress && !puzzle.gate(scene))
            return;
        const bool refused = presses.gateAt == AtFirstPress && count == 0 && !puzzle.gate(scene);
        // The length test must come first, as it keeps the index within `order` once the order is
        // complete. A wrong press is not counted as a new start: for the order 1, 2, pressing 1, 1
        // puts all out, and 1 must be pressed again.
        if (count == presses.order.size() || presses.order[count] != number || refused) {
            putOut();
            return;
        }
        light(number);
        // The count rises even when the gate refuses the last press. It then equals the length of
        // the order, so the lights stay on until the next press puts them out.
        if (++count < presses.order.size() || (presses.gateAt == AtLastPress && !puzzle.gate(scene)))
            return;
        puzzle.solve(scene, presses.disarms ? buttons : std::vector<Clip>{});
    }

    void light(int number) const {
        switch (presses.light) {
        case OrderedPresses::LampPlays:
            lamp(number).playFrom(2);
            break;
        case OrderedPresses::ButtonPlays:
            button(number).playFrom(2);
            break;
        case OrderedPresses::ButtonGlows:
            button(number).goTo(2);
            button(number).setGlow(display::Glow{});
            break;
        }
    }

    void putOut() {
        count = 0;
        if (presses.light == OrderedPresses::LampPlays) {
            // Visits just the lamps named in the order, the only ones that `light` can have
            // played. The button modes below reset every button.
            for (const int lit : presses.order)
                lamp(lit).goTo(1);
            return;
        }
        for (const Clip& each : buttons) {
            each.goTo(1);
            if (presses.light == OrderedPresses::ButtonGlows)
                each.setGlow(std::nullopt);
        }
    }
};

// `hands` must stay declared before `right`, whose initialiser takes its size from it.
struct HandsRun {
    Scene scene;
    std::vector<Hand> hands;
    Puzzle puzzle;
    /// Shared with the solving steps, which may come after the puzzle has gone: its hands are then as they were
    /// left.
    std::shared_ptr<std::vector<bool>> right = std::make_shared<std::vector<bool>>(hands.size());

    void wire() {
        for (std::size_t i = 0; i < hands.size(); ++i)
            turnByDragging(
                scene, hands[i], [] {}, [this, i] { release(i); });
    }

    void release(std::size_t i) {
        const Hand& hand = hands[i];
        (*right)[i] = scene[hand.name][hand.marker].overlaps(scene[hand.mark]) && puzzle.gate(scene);
        if (!(*right)[i]) {
            hand.onWrong(scene);
            return;
        }
        hand.onRight(scene);
        // Captures the shared list and not `this`, because the test may run after the puzzle's
        // clip has destroyed this object.
        const auto allRight = [right = right](const Scene&) { return std::ranges::count(*right, false) == 0; };
        // Each right release tests again after the delay, since another hand may be set right meanwhile.
        const Step test = when(allRight, puzzle.solved);
        if (!allRight(scene)) {
            surelyAfter(puzzle.delay, test)(scene);
            return;
        }
        scene.room.finishSolve(scene, puzzle.delay, test);
        puzzle.atOnce(scene);
    }
};

} // namespace

void Puzzle::whenLive(const Scene& scene, const display::Handler& wire) const {
    if (start)
        scene.self.after(*start, wire);
    else
        wire();
}

void Puzzle::solve(const Scene& scene, const std::vector<Clip>& pieces) const {
    for (const Clip& piece : pieces)
        piece.disarm();
    // The room records the solve, with the showing it belongs to, before `atOnce` runs. If
    // `atOnce` changes the view, the room can then tell that the puzzle has been left.
    scene.room.finishSolve(scene, delay, solved);
    atOnce(scene);
}

std::vector<Clip> piecesOf(const Scene& scene, std::size_t count, std::string_view prefix) {
    std::vector<Clip> pieces;
    for (const int number : oneTo(static_cast<int>(count)))
        pieces.push_back(scene[display::numbered(prefix, number)]);
    return pieces;
}

bool showGoal(const std::vector<Clip>& pieces, const Goal& goal) {
    // Lengths must agree as well as frames. The goal 3, 0, 5 accepts pieces on 3, 7, 5 but not on
    // 3, 7, 4.
    return std::ranges::equal(pieces, goal,
                              [](const Clip& piece, int frame) { return frame == 0 || piece.frame() == frame; });
}

Step dialLock(DialLock lock, Puzzle puzzle) {
    return puzzleOf<DialRun>(std::move(lock), std::move(puzzle));
}

Step tileSwap(TileSwap swap, Puzzle puzzle) {
    if (swap.goal.empty())
        swap.goal = oneTo(swap.tiles);
    return puzzleOf<TileRun>(std::move(swap), std::move(puzzle));
}

Step orderedPresses(OrderedPresses presses, Puzzle puzzle) {
    if (presses.order.empty())
        presses.order = oneTo(presses.buttons);
    return puzzleOf<PressRun>(std::move(presses), std::move(puzzle));
}

Step dragHands(std::vector<Hand> hands, Puzzle puzzle) {
    return puzzleOf<HandsRun>(std::move(hands), std::move(puzzle));
}

void turnByDragging(const Scene& scene, const Hand& hand, const display::Handler& onMove,
                    const display::Handler& onRelease, const display::Handler& onGrab) {
    const Clip clip = scene[hand.name];
    const auto turn = [puzzle = scene.self, clip, onMove, offset = hand.offset] {
        const double angle = display::bearing(display::Point{}, puzzle.pointer());
        // Rounds the bearing to the nearest whole number before adding the offset: 44.6 with an
        // offset of 90 gives 135.
        clip.setRotation(std::floor(angle + 0.5) + offset);
        onMove();
    };
    const auto release = [clip, onRelease] {
        // Both listeners go before `onRelease` is called, so the drag is already over when the
        // caller reacts.
        clip.offScreen(Event::Move);
        clip.offScreen(Event::Up);
        onRelease();
    };
    clip[hand.grip].onPress([clip, turn, release, onGrab, afterAMove = hand.endsOnlyAfterAMove] {
        if (onGrab)
            onGrab();
        if (afterAMove) {
            // The release is listened for only once a move has come, so a press without one leaves
            // the move listener in place.
            clip.onScreen(Event::Move, [clip, turn, release] {
                turn();
                clip.onScreen(Event::Up, release);
            });
        } else {
            clip.onScreen(Event::Move, turn);
            clip.onScreen(Event::Up, release);
        }
    });
}

} // namespace tallowby::engine
