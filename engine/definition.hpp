// A room as tables. Objects, targets and panels go by the numbers in their instance names.
#pragma once

#include "engine/variant.hpp"

namespace tallowby::engine {

/// A view with hit areas is a wall: it hides the back button. Any other is a close-up, and shows it.
struct View {
    std::string label;
    std::string back;              ///< Pushed on the back stack at each showing; empty to push nothing.
    Step script;                   ///< Runs at each showing, after the first scripts of the view's props.
    std::vector<std::string> hits; ///< The view table: where hit areas 1, 2, ... lead.
    std::string hitPrefix = "hit";
    std::string next;     ///< The wall that `nextbtn` turns to, if any.
    std::string previous; ///< The wall that `prevbtn` turns to, if any.
};

/// Tapping the object opens its panel instead of selecting it.
struct Panel {
    int object = 0;
    int number = object;        ///< In the names of the panel and of its close button.
    Condition usedUp = never(); ///< Closing then frees the object instead of showing it again.
    Condition opensWhen;        ///< Until then the object is only selected.
    Step onOpen;
    Step onClose;                         ///< Runs before the object comes back.
    std::optional<display::Point> parked; ///< In place of the style's.
    bool keepsSelection = false;          ///< The object stays selected, hidden, while its panel is open.
};

/// What becomes of an object that a rule accepts.
enum class Fate {
    Freed,
    Kept,
    Lent,  ///< Hidden but keeping its slot, until `giveBack`.
    Spent, ///< One piece of a complete stack item; the object is freed with the last.
};

inline constexpr int anyTarget = 0;

/// The first rule that fits runs: it sets its flag, has its effect, and deals with the object.
struct UseRule {
    int object = 0;
    int target = anyTarget;
    Condition when;
    Flag sets;
    Step effect;
    Fate fate = Fate::Freed;
};

/// One step of the free operation `freefun(operation)`.
struct FreeRule {
    int operation = 0;
    int object = 0;
    Condition when;
    Flag guard;
};

/// One object that gathers several pieces.
struct Stack {
    int object = 0;
    int pieces = 0;
    std::string piecePrefix = "thing";
    Family pieceTaken{"g"};
    Flag complete{"gvarr"};
    std::string countField = "txt1"; ///< The text in the object, or in its look, that shows the count; or none.
    Step onPiece;                    ///< Runs once a piece has been counted.
};

/// Props and puzzles, by the class that the content gives them. Every class in the content must be here.
using Behaviours = std::map<std::string, Step, std::less<>>;

struct RoomDefinition {
    int number = 0;
    Variant variant;
    int objects = 0;
    std::vector<View> views; ///< The main view first.
    std::vector<Panel> panels;
    std::vector<UseRule> useRules;
    std::vector<FreeRule> freeRules;
    std::vector<Stack> stacks;
    Behaviours behaviours;

    Condition finished = never(); ///< Once it holds, showing the main view raises the sequence blocker for good.

    Step onCreate; ///< Once, before anything else of the room runs.
    Step onStart;  ///< With each run of the start operation that finds the main view still on show.
    Step onTake;   ///< After any object has been taken.
    Step onBack;   ///< Before the back button acts.
};

} // namespace tallowby::engine
