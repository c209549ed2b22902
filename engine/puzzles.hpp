// The puzzle patterns. A puzzle is made afresh at each showing of its view; only the flags that it sets outlast it.
#pragma once

#include "engine/steps.hpp"

namespace tallowby::engine {

/// What all puzzles share. A room's own puzzle uses it too, through `whenLive` and `solve`.
struct Puzzle {
    std::optional<Time> start = 100ms; ///< Until the pieces take input; with none, they do at once.
    Condition gate;                    ///< The goal is refused while this does not hold.
    Step atOnce;                       ///< At the solving input.
    Time delay = 300ms;
    Step solved; ///< After the delay, even if the puzzle has left the screen by then.

    void whenLive(const Scene& scene, const display::Handler& wire) const;
    /// Disarms the pieces and runs the solving steps.
    void solve(const Scene& scene, const std::vector<Clip>& pieces = {}) const;
};

/// The behaviour of a puzzle whose working state is a `Run`: a struct that starts with the scene and these parts,
/// in this order, the last being its Puzzle. The clip owns it, and its `wire` wires the pieces.
template <class Run, class... Parts>
Step puzzleOf(Parts... parts) {
    return [... parts = std::move(parts)](const Scene& scene) {
        Run& run = scene.self.own<Run>(Run{scene, parts...});
        run.puzzle.whenLive(scene, [&run] { run.wire(); });
    };
}

/// The instances prefix1 ... prefixN of the scene's clip.
std::vector<Clip> piecesOf(const Scene& scene, std::size_t count, std::string_view prefix = "s");

/// The frame that each piece must show; 0 for any.
using Goal = std::vector<int>;
bool showGoal(const std::vector<Clip>& pieces, const Goal& goal);

/// A tap turns a dial to its next frame, and from its last round to the first.
struct DialLock {
    Goal goal;
    Goal otherGoal; ///< Accepted as well, if given.
    int firstPosition = 1;
    std::string prefix = "s";
    display::Event event = display::Event::Down;
    bool gatedLate = false; ///< The gate is tested only after the delay, and the dials stay live on the answer.
    /// If given, the pieces of `prefix` are buttons, and button k steps dial k of this prefix.
    std::string buttonsStep;
    bool buttonsFollow = false; ///< A button then goes to its dial's frame plus one before the dial steps.
};
Step dialLock(DialLock lock, Puzzle puzzle);

/// Two taps exchange the frames of two tiles.
struct TileSwap {
    int tiles = 0;
    Goal goal; ///< By default, tile k on frame k.
    bool dealt = true;
    std::vector<int> deadTiles;
};
Step tileSwap(TileSwap swap, Puzzle puzzle);

/// The buttons must be pressed in their order. Each right press lights something, and a wrong one puts all out and
/// starts the order again; so does any press once the order is complete.
struct OrderedPresses {
    /// A first press that the gate refuses puts all out as a wrong one does; or, while the gate does not hold,
    /// every press does nothing; or the last press solves only if the gate holds.
    enum Gate { AtFirstPress, AtEachPress, AtLastPress };
    /// A right press plays lamp `l`k of button k from frame 2; or plays the button itself from frame 2; or sends
    /// it to frame 2 and makes it glow.
    enum Light { LampPlays, ButtonPlays, ButtonGlows };

    int buttons = 0;
    std::vector<int> order; ///< By default, all of them from the first.
    Gate gateAt = AtFirstPress;
    Light light = LampPlays;
    bool disarms = true; ///< Whether solving disarms the buttons.
};
Step orderedPresses(OrderedPresses presses, Puzzle puzzle);

/// A hand that turns about the puzzle's origin to follow the finger.
struct Hand {
    std::string name;
    double offset = 0;          ///< Added to the finger's bearing to give the hand's rotation.
    std::string grip;           ///< The part of it that takes the press; by default, all of it.
    std::string marker = "hit"; ///< The part of it that must overlap...
    std::string mark = "hit1";  ///< ...this area of the puzzle when it is let go.
    Step onRight;
    Step onWrong;
    bool endsOnlyAfterAMove = false; ///< A press let go before any move leaves it following the finger.
};
/// Just the dragging, for puzzles with a goal of their own. The drag ends silently if the puzzle leaves the screen.
void turnByDragging(const Scene& scene, const Hand& hand, const display::Handler& onMove,
                    const display::Handler& onRelease, const display::Handler& onGrab = {});
/// A hand is right when it is let go on its mark while the gate holds. The delay follows the release that makes all
/// hands right, and the puzzle is solved if they still are by then. The hands stay live.
Step dragHands(std::vector<Hand> hands, Puzzle puzzle);

} // namespace tallowby::engine
