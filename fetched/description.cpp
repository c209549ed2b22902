// Two things keep any description safe to run. Only an input sets a flag or changes the view, and props only move
// forwards, so scripts cannot call one another without end. And what may come and go is asked for as optional.
#include "fetched/description.hpp"

#include "engine/engine.hpp"
#include "fetched/layout_checks.hpp"
#include "fetched/stages.hpp"
#include "fetched/vocabulary.hpp"

#include <nlohmann/json.hpp>

namespace tallowby::fetched {

using namespace engine;
using display::numbered;
using display::Symbol;

namespace {

constexpr int descriptionVersion = 1;
constexpr int maxTiles = 36;
// Tested before a stage is added, so the eighth passes and a ninth is refused.
constexpr std::size_t maxStages = 8;

// Reads milliseconds. A value outside 20 to 5000 is refused, not clamped: 10 throws. Only a
// missing key gives `usual`.
Time duration(const Entry& entry, const char* key, Time usual) {
    constexpr int shortest = 20;
    constexpr int longest = 5000;
    const auto given = entry.find(key);
    return given ? std::chrono::milliseconds(given->number(shortest, longest)) : usual;
}

// Fills one RoomDefinition in a single pass over the description. It keeps references to the
// description and the library, so both must outlive it, and its tables only grow, so each
// description needs a Reader of its own.
class Reader {
public:
    // Members are initialised in the order they are declared, so `words_` must stay declared
    // before `room_`, which asks it for the number of objects.
    Reader(const Entry& description, const display::Library& library, int number, const std::stop_token& stop)
        : description_(description), library_(library), layout_(library, stop),
          words_(description), room_{.number = number, .objects = words_.objectCount()} {}

    RoomDefinition read() {
        // The exit goes first because outcome() puts `onFlag_` into its steps as it stands at that
        // moment; a row read earlier would get an empty step.
        readExit(description_["exit"]);
        const std::pair<const char*, void (Reader::*)(const Entry&)> tables[] = {
            {"views", &Reader::readView},         {"props", &Reader::readProp},
            {"panels", &Reader::readPanel},       {"useRules", &Reader::readUseRule},
            {"dialLocks", &Reader::readDialLock}, {"tileSwaps", &Reader::readTileSwap}};
        for (const auto& [key, readRow] : tables)
            for (const Entry& row : description_.list(key))
                (this->*readRow)(row);
        description_.require(!room_.views.empty(), "there must be a view");
        words_.checkAllAreMet();
        // Needs the finished tables: run any earlier, it would refuse a class whose row had yet to
        // be read.
        layout_.checkAgainstEngine(room_);
        return room_;
    }

private:
    void readExit(const Entry& exit) {
        exit.allowOnly({"on", "after"});
        const Step leave = {hideOptions(), blockForGood(),
                            surelyAfter(duration(exit, "after", 1500ms), complete())};
        // Props are set off before the exit is tested. `stages_` has no entries yet at this point,
        // but it is handed over as a shared pointer, and readProp later fills the table that it
        // points to.
        onFlag_ = {setOffProps(stages_), when(words_.flagRead(exit["on"]), leave)};
        room_.onTake = onFlag_;
    }

    void readView(const Entry& entry) {
        entry.allowOnly({"label", "back", "hits", "pickups", "pictures", "targets", "links", "switches"});
        View view{.label = entry["label"].name()};
        const Symbol& root = library_.root();
        entry.require(root.labels.contains(view.label), "the layout has no view " + view.label);
        for (const Entry& hit : entry.list("hits"))
            view.hits.push_back(words_.view(hit));
        // Only a view without hit areas shows the back button.
        entry.require(view.hits.empty() == entry.find("back").has_value(), "must have either hits or back");
        if (view.hits.empty())
            view.back = words_.view(entry["back"]);
        view.script = contents(entry, {{&root, root.labels.at(view.label)}});
        room_.views.push_back(std::move(view));
    }

    // A prop rests on frame 1 and then on the end of each stage, and each stage starts where the
    // one before ended. Stages to 5 and 12 give the rests 1, 5 and 12, and run from 1 to 5 and
    // from 5 to 12.
    void readProp(const Entry& entry) {
        entry.allowOnly({"class", "stages", "pickups", "pictures", "targets", "links", "switches"});
        const std::vector<const Symbol*> symbols = symbolsOf(entry["class"]);
        std::vector<int> rests{1};
        std::vector<Stage> stages;
        for (const Entry& stage : entry.list("stages")) {
            stage.allowOnly({"on", "to", "pace"});
            stage.require(stages.size() < maxStages, "there are too many stages");
            const int from = rests.back();
            // The lower limit of one past the last rest is what keeps a prop moving forwards:
            // after a stage to 12, another to 12 or 8 is refused.
            rests.push_back(stage["to"].number(from + 1, display::maxFrames));
            stages.push_back({words_.flagRead(stage["on"]), from, rests.back(), duration(stage, "pace", 150ms)});
        }

        // Pairs every copy of the prop with every rest, so two copies with three rests give six.
        // An instance named in the entry needs to be found in only one of them.
        std::vector<Showing> showings;
        for (const Symbol* symbol : symbols) {
            entry.require(symbol->frameCount >= rests.back(), numbered("the prop has no frame ", rests.back()));
            for (const int frame : rests)
                showings.push_back({symbol, frame});
        }
        const Step wiring = contents(entry, showings);
        std::vector<Step> behaviour{following(stages)};
        // The wiring is repeated for each rest, since an instance may be present on some of these
        // frames and missing on others.
        for (const int frame : rests)
            behaviour.push_back(onFrame(frame, wiring));
        room_.behaviours[entry["class"].name()] = Step(std::move(behaviour));
        (*stages_)[entry["class"].name()] = std::move(stages);
    }

    void readPanel(const Entry& entry) {
        entry.allowOnly({"object", "usedUpOn"});
        Panel panel{.object = words_.object(entry["object"])};
        if (const auto flag = entry.find("usedUpOn"))
            panel.usedUp = words_.flagRead(*flag);
        room_.panels.push_back(std::move(panel));
    }

    void readUseRule(const Entry& entry) {
        entry.allowOnly({"object", "target", "keeps", "when", "sets", "frees", "view"});
        const auto keeps = entry.find("keeps");
        room_.useRules.push_back({.object = words_.object(entry["object"]),
                                  .target = words_.targetUsed(entry["target"]),
                                  .when = isDue(entry),
                                  .effect = {outcome(entry), changeOfView(entry)},
                                  .fate = keeps && keeps->isTrue() ? Fate::Kept : Fate::Freed});
    }

    // Position n of the goal is the frame that piece n must show. With the goal 3, 1, 4, every
    // copy of the lock needs s1 with at least three frames, s2 with at least one and s3 with at
    // least four.
    void readDialLock(const Entry& entry) {
        entry.allowOnly({"class", "goal", "when", "sets", "frees", "view"});
        const std::vector<const Symbol*> symbols = symbolsOf(entry["class"]);
        Goal goal;
        for (const Entry& position : entry.list("goal")) {
            goal.push_back(position.number(1, display::maxFrames));
            for (const Symbol* lock : symbols)
                position.require(pieceOf(*lock, static_cast<int>(goal.size())).frameCount >= goal.back(),
                                 "the dial has no such frame");
        }
        // A missing list reads as an empty one, so it is caught here as well.
        entry.require(!goal.empty(), "there must be a goal");
        addLock(entry, goal, dialLock({.goal = goal}, puzzle(entry)));
    }

    // Tile n belongs on piece n, so the goal simply counts up. Nine tiles need s1 to s9 with
    // exactly nine frames each, where a dial may have frames to spare.
    void readTileSwap(const Entry& entry) {
        entry.allowOnly({"class", "tiles", "when", "sets", "frees", "view"});
        const std::vector<const Symbol*> symbols = symbolsOf(entry["class"]);
        const int tiles = entry["tiles"].number(2, maxTiles);
        Goal goal;
        for (int tile = 1; tile <= tiles; ++tile) {
            goal.push_back(tile);
            for (const Symbol* lock : symbols)
                entry.require(pieceOf(*lock, tile).frameCount == tiles, "each tile needs one frame for each piece");
        }
        addLock(entry, goal, tileSwap({.tiles = tiles}, puzzle(entry)));
    }

    /// A solved lock shows its answer from then on, and takes no input.
    void addLock(const Entry& entry, const Goal& goal, const Step& unsolved) {
        // Pieces count from 1 and the goal from 0: for the goal 3, 1, 4, piece s2 shows goal[1],
        // which is frame 1.
        const Step solved = forEach(1, static_cast<int>(goal.size()),
                                    [&](int piece) { return showFrame(numbered("s", piece), goal[piece - 1]); });
        room_.behaviours[entry["class"].name()] = when(words_.flagSet(entry["sets"]), solved, unsolved);
    }

    Puzzle puzzle(const Entry& entry) {
        return {
            .start = std::nullopt, .gate = isDue(entry), .atOnce = outcome(entry), .solved = changeOfView(entry)};
    }

    /// Wires what stands in a view or a prop.
    Step contents(const Entry& holder, const std::vector<Showing>& showings) {
        // Refuses a name that none of the showings has, then asks for it as optional with the
        // leading question mark, because the check does not promise that it is on every one.
        const auto path = [&](const Entry& entry, const std::string& name) {
            entry.require(layout_.shows(showings, name), "there is no instance " + name + " here");
            return "?" + name;
        };
        const Names& names = room_.variant.names;
        std::vector<Step> steps;
        for (const Entry& entry : holder.list("pickups")) {
            const int object = words_.objectPlaced(entry);
            steps.push_back(pickup(object, path(entry, numbered(names.pickup, object))));
        }
        for (const Entry& entry : holder.list("pictures")) {
            const int object = words_.object(entry);
            steps.push_back(pictureOf(object, path(entry, numbered(names.pickup, object))));
        }
        for (const Entry& entry : holder.list("targets")) {
            const int number = words_.targetPlaced(entry);
            steps.push_back(target(number, path(entry, numbered(names.target, number))));
        }
        for (const Entry& entry : holder.list("links")) {
            entry.allowOnly({"name", "view", "until"});
            const std::string control = path(entry, entry["name"].name());
            steps.push_back(link(control, words_.view(entry["view"])));
            if (const auto flag = entry.find("until"))
                steps.push_back(hideOnce(words_.flagRead(*flag), control));
        }
        for (const Entry& entry : holder.list("switches")) {
            entry.allowOnly({"name", "when", "sets", "frees", "view"});
            // The condition is tested at each click, so a switch clicked too early does nothing
            // and can be tried again.
            steps.push_back(onClick(path(entry, entry["name"].name()),
                                    when(isDue(entry), {outcome(entry), changeOfView(entry)})));
        }
        return Step(std::move(steps));
    }

    // What use rules, locks and switches have in common. Each acts once.

    Condition isDue(const Entry& entry) {
        // The entry's own flag is part of the condition: once outcome() has set it, the entry is
        // no longer due. This makes `sets` compulsory, as a missing key throws.
        return words_.condition(entry) && !Condition(words_.flagSet(entry["sets"]));
    }

    Step outcome(const Entry& entry) {
        // The flag is set before `onFlag_` runs, so props and the exit that wait for it see it at
        // once.
        std::vector<Step> steps{set(words_.flagSet(entry["sets"])), onFlag_};
        for (const Entry& object : entry.list("frees"))
            steps.push_back(freeobject(words_.object(object)));
        return Step(std::move(steps));
    }

    Step changeOfView(const Entry& entry) const {
        const auto view = entry.find("view");
        return view ? goToView(words_.view(*view)) : Step();
    }

    /// There may be several, since each view has its own copy of a prop, in its own light.
    std::vector<const Symbol*> symbolsOf(const Entry& className) const {
        const std::string name = className.name();
        // Props, dial locks and tile swaps share one table of behaviours, so a class may appear in
        // only one row of the three.
        className.require(!room_.behaviours.contains(name), "is described twice");
        std::vector<const Symbol*> symbols;
        for (const Symbol& symbol : library_.symbols)
            if (symbol.className == name && &symbol != &library_.root())
                symbols.push_back(&symbol);
        className.require(!symbols.empty(), "the layout has no class " + name);
        return symbols;
    }

    const Symbol& pieceOf(const Symbol& lock, int number) { return layout_.fixture(lock, numbered("s", number)); }

    const Entry& description_;
    const display::Library& library_;
    LayoutSearch layout_;
    Vocabulary words_;
    RoomDefinition room_;
    std::shared_ptr<PropStages> stages_ = std::make_shared<PropStages>();
    Step onFlag_; ///< Runs after any flag has been set.
};

} // namespace

RoomDefinition readDescription(std::string_view json, const display::Library& library, int room,
                               const std::stop_token& stop) {
    try {
        // Entries point into `parsed`, so it must live until read() has returned.
        const auto parsed = nlohmann::json::parse(json);
        const Entry description(parsed, descriptionFile);
        description.require(parsed.is_object() && parsed.contains("version") &&
                                parsed.at("version") == descriptionVersion,
                            numbered("this game reads only version ", descriptionVersion));
        // Comes after the version, so that a description of another version is refused for that
        // and not for an unfamiliar key.
        description.allowOnly(
            {"version", "objects", "views", "props", "panels", "useRules", "dialLocks", "tileSwaps", "exit"});
        return Reader(description, library, room, stop).read();
    } catch (const nlohmann::json::exception& error) {
        // Entry's complaints are ContentErrors already and pass by; this turns the JSON library's
        // own, such as a syntax error, into the one type that callers are promised.
        throw display::ContentError(std::string(descriptionFile) + ": " + error.what());
    }
}

} // namespace tallowby::fetched
