// One visit to a room: runs a definition on the room's clip. Its state is its flags, its bar and its view.
#pragma once

#include "engine/bar.hpp"
#include "engine/blockers.hpp"
#include "engine/definition.hpp"
#include "shell/room_host.hpp"

namespace tallowby::engine {

/// It lives as long as its clip, so whatever the clip or its children own may refer to it.
class Room final : public shell::RunningRoom {
public:
    /// Adds the room to the holder and shows its main view.
    static std::weak_ptr<Room> enter(const Clip& holder, std::shared_ptr<const display::Library> content,
                                     std::shared_ptr<const RoomDefinition> definition, shell::RoomHost& host);

    Room(Clip clip, std::shared_ptr<const RoomDefinition> definition, shell::RoomHost& host);

    const Clip& clip() const { return clip_; }
    const Names& names() const { return definition_->variant.names; }
    shell::RoomHost& host() const { return host_; }
    Bar& bar() { return bar_; }
    Blockers& blockers() { return blockers_; }
    shell::RoomStatus status() const override;
    std::vector<display::DrawList> lookAhead() const override;

    bool has(const Flag& flag) const { return flags_.contains(flag.name); }
    void set(const Flag& flag, bool value = true);

    // Views (room.cpp).

    std::string view() const { return clip_.label(); }
    /// Always a fresh showing, even of the view on show.
    void goTo(const std::string& label);
    /// Starts the completion sequence. Only the first call counts.
    void complete();
    /// Tells the room that a control of the view on show leads to another view, for looking ahead.
    void noteLink(const Clip& control, std::string label);
    /// Where the back button, the hit areas, the wall arrows and the links in sight lead, the likeliest first.
    std::vector<std::string> viewsOneTapAway() const;

    // Objects (room_objects.cpp).

    /// Hides the clip if the flag is set, or as soon as the thing that it shows is taken anywhere.
    void hideOnceTaken(const Clip& clip, const Flag& taken);
    /// Takes the object into the bar, unless it has been taken before.
    void take(int object);
    /// Takes one piece of a stack item, unless it has been taken before.
    void takePiece(int object, int piece);
    const Stack& stack(int object) const;
    /// The pieces of a stack item in hand.
    int piecesInHand(int object) const;
    /// Uses the selected object on the target.
    void useOn(int target);
    /// Removes the object from the bar for good, with its selection and its glow.
    void freeobject(int object);
    void freefun(int operation);
    /// The selected object, or 0.
    int selected() const { return selected_; }
    void deselect();

    // Puzzles.

    /// A solve is the room's from the winning input on: the solving steps run after the delay whether or not the
    /// puzzle is still shown. If the player has gone to another view meanwhile, steps on the puzzle's own clip do
    /// nothing, the room is not moved to a view, and the view on show is shown afresh, so that it agrees.
    void finishSolve(const Scene& puzzle, Time delay, Step solved);

    // Inspection panels (room_panels.cpp).

    bool panelIsOpen() const { return panel_ != nullptr; }

private:
    Scene scene() { return {*this, clip_}; }
    const View& viewCalled(const std::string& label) const;
    void create();
    void bind(const Clip& prop);
    void setControlsFor(const View& view);
    void runScript(const View& view);
    void goBack();
    void start();
    void finishCompletion();

    void select(int object);
    void markTaken(const Flag& taken);
    void setCount(const Stack& stack, int count);
    bool accepts(const UseRule& rule, int object, int target);
    void carryOut(const UseRule& rule);

    Clip clipOf(const Panel& panel) const;
    void openPanel(const Panel& panel);
    void closePanel(const Panel& panel);
    void finishClosing(const Panel& panel);

    Clip clip_;
    std::shared_ptr<const RoomDefinition> definition_;
    shell::RoomHost& host_;
    Bar bar_;
    Blockers blockers_;

    std::set<std::string> flags_;
    std::vector<std::string> backStack_;              ///< The back stack.
    std::vector<std::pair<Clip, std::string>> links_; ///< Wired since the view was shown.
    bool clockStarted_ = false;                       ///< The clock has been started.
    bool completed_ = false;
    int selected_ = 0; ///< The selected object.
    std::map<int, int> counts_;
    std::multiset<std::string> solving_; ///< The puzzles whose solving steps are still to run.
    int showings_ = 0;                   ///< Of any view, so far.
    bool staysOnView_ = false;           ///< While a solve that the player has left behind takes its steps.
    std::vector<std::pair<Clip, Flag>> takeables_;
    const Panel* panel_ = nullptr; ///< From its opening until its close steps have run.
};

} // namespace tallowby::engine
