// Taking, selecting, using and freeing objects.
#include "engine/room.hpp"

#include <algorithm>

namespace tallowby::engine {

// Entries whose clip tests false go first, along with any earlier entry for this clip, so wiring a
// clip again leaves one entry for it. A clip whose flag is already set is hidden at once and not
// listed.
void Room::hideOnceTaken(const Clip& clip, const Flag& taken) {
    std::erase_if(takeables_, [&](const auto& known) { return !known.first || known.first == clip; });
    if (has(taken))
        clip.hide();
    else
        takeables_.emplace_back(clip, taken);
}

// Hides each listed clip whose flag has the same name, so an object pictured in several places
// goes from all of them together.
void Room::markTaken(const Flag& taken) {
    set(taken);
    for (const auto& [copy, flag] : takeables_)
        if (flag.name == taken.name)
            copy.hide();
}

// The taken flag is the guard: a second press returns before it reaches the bar or onTake.
void Room::take(int object) {
    if (has(names().taken(object)))
        return;
    markTaken(names().taken(object));
    bar_.addstorage(object);
    definition_->onTake(scene());
}

const Stack& Room::stack(int object) const {
    const auto found = std::ranges::find(definition_->stacks, object, &Stack::object);
    if (found == definition_->stacks.end())
        throw display::ContentError("object " + std::to_string(object) + " is not a stack item");
    return *found;
}

int Room::piecesInHand(int object) const {
    return counts_.contains(object) ? counts_.at(object) : 0;
}

void Room::setCount(const Stack& stack, int count) {
    counts_[stack.object] = count;
    if (stack.countField.empty())
        return;
    // A field inside the object itself wins; the one inside its look is the fallback.
    const Clip own = bar_.object(stack.object).find(stack.countField);
    (own ? own : bar_.look(stack.object)[stack.countField]).setText(std::to_string(count));
}

void Room::takePiece(int object, int piece) {
    const Stack& item = stack(object);
    if (has(item.pieceTaken(piece)))
        return;
    markTaken(item.pieceTaken(piece));
    setCount(item, piecesInHand(object) + 1);
    // Tested after the count has grown: with pieces at 3, the third piece brings it to 3 and sets
    // the flag that accepts demands before any piece is spent.
    if (piecesInHand(object) == item.pieces)
        set(item.complete);
    bar_.addstorage(object);
    item.onPiece(scene());
}

void Room::select(int object) {
    // A press on a pickup inside an object's look rises to the object, which that pickup may just have freed.
    if (!bar_.holds(object))
        return;
    bar_.highlight(object);
    // Set before opensWhen runs, which may ask isSelected, and before openPanel, which clears it
    // unless the panel keeps the selection.
    selected_ = object;
    const auto panel = std::ranges::find(definition_->panels, object, &Panel::object);
    if (panel != definition_->panels.end() && !panelIsOpen() && panel->opensWhen(scene()))
        openPanel(*panel);
}

void Room::deselect() {
    selected_ = 0;
    bar_.clearGlows();
}

// The order matters: stack throws for an object that is no stack item, so it is asked only under
// Fate::Spent.
bool Room::accepts(const UseRule& rule, int object, int target) {
    return rule.object == object && bar_.holds(object) && (rule.target == target || rule.target == anyTarget) &&
           (rule.fate != Fate::Spent || has(stack(rule.object).complete)) && rule.when(scene());
}

void Room::useOn(int target) {
    // A copy, since carryOut may clear selected_ while later rules are still to be tried with this
    // object.
    if (const int object = selected_; object != 0) {
        // Every rule that holds, in their order: an earlier one may make a later one hold, or not.
        bool used = false;
        for (const UseRule& rule : definition_->useRules) {
            if (accepts(rule, object, target)) {
                carryOut(rule);
                used = true;
            }
        }
        if (!used && definition_->variant.miss == Miss::Deselects)
            deselect();
        else if (!used && definition_->variant.miss == Miss::KeepsUnlit)
            bar_.clearGlows();
    }
}

void Room::carryOut(const UseRule& rule) {
    if (rule.fate == Fate::Spent)
        setCount(stack(rule.object), piecesInHand(rule.object) - 1);
    else if (rule.fate == Fate::Lent)
        bar_.setShown(rule.object, false);
    set(rule.sets);
    rule.effect(scene());
    // Comes after the effect. Spent pieces free the object only at zero: from 3 in hand, three
    // uses leave 2, 1 and 0.
    if (rule.fate == Fate::Freed || (rule.fate == Fate::Spent && piecesInHand(rule.object) == 0))
        freeobject(rule.object);
    if (definition_->variant.keepsSelectionAfterUse ||
        (rule.fate == Fate::Kept && definition_->variant.miss != Miss::Deselects))
        bar_.clearGlows();
    else
        deselect();
}

void Room::freeobject(int object) {
    if (selected_ == object && !definition_->variant.keepsSelectionAfterUse)
        selected_ = 0;
    bar_.freeobject(object);
}

void Room::freefun(int operation) {
    for (const FreeRule& rule : definition_->freeRules) {
        // The guard is tested here and set before the freeing, so of several rules that share a
        // guard, the first that holds shuts out the rest.
        if (rule.operation == operation && !has(rule.guard) && rule.when(scene())) {
            set(rule.guard);
            freeobject(rule.object);
        }
    }
}

} // namespace tallowby::engine
