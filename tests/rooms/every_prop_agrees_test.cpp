// A room keeps one state for each prop, however many of its views draw it: every picture of a prop agrees.
#include "tests/walkthroughs/player.hpp"

#include "app/resources.hpp"
#include "rooms/registry.hpp"
#include "tests/walkthroughs/fetched_room.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <sstream>

namespace tallowby::test {
namespace {

using display::Clip;
using drive::DriveError;

/// Copies that may show another frame than the one that the copy last seen was left on, and why.
struct Exception {
    int room = 0;
    std::string prop; ///< The path from the room of one of its copies on any view, or of an instance that holds it.
    std::string reason;
};

const Exception exceptions[] = {
    {1, "laser_mc",
     "the laser has no solved state: it is at rest on frame 1 at each showing, its mixtures only set flags"},
    {6, "sofa", "frame 4 with the token taken draws what frame 5, the emptied sofa, draws; the view moves it on"},
    {6, "puzz.ScatteredTiles",
     "the far poster shows the unsolved tile swap, which is dealt afresh at each showing"},
    {7, "cot",
     "frame 4 with the sun disc taken draws what frame 5 draws; the views move it on at their next showing"},
    {7, "tab1",
     "frame 2 with the shears taken draws what frame 3 draws; the views move it on at their next showing"},
    {7, "tab2", "frame 2 with the bulb taken draws what frame 3 draws; the views move it on at their next showing"},
    {7, "tab3",
     "frame 2 with the casket taken draws what frame 3 draws; the views move it on at their next showing"},
    {7, "tab4",
     "frame 2 with the rubbing taken draws what frame 3 draws; the views move it on at their next showing"},
    // The close-ups of room 8 show their props as the room's rules set them at each showing, where the main view
    // shows them as the player left them.
    {8, "com_pass", "its close-up sets it afresh at each showing, the main view from what was done"},
    {8, "cupboard", "its close-up sets it afresh at each showing, the main view from what was done"},
    {8, "dial_cabinet", "its close-up sets it afresh at each showing, the main view from what was done"},
    {8, "drawer1", "its close-up sets it afresh at each showing, the main view from what was done"},
    {8, "drawer2", "its close-up sets it afresh at each showing, the main view from what was done"},
    {8, "turning_pot", "its close-up sets it afresh at each showing, the main view from what was done"},
    {8, "photo_frame", "its close-up sets it afresh at each showing, the main view from what was done"},
    {9, "tableclock", "the clock's close-up puts its hand at rest at each showing; the far views show it set"},
};

/// An instance that the content stands on a view, or one that such an instance holds on any of its frames.
struct Occurrence {
    std::string view;
    std::size_t layer = 0; ///< Of the room's clip: one layer is one instance, however many views it stands on.
    std::vector<std::string> names; ///< From the room down.
    std::string path;
    std::string className;
    int frames = 1;
    int parent = -1;
};

bool endsWith(const std::vector<std::string>& names, const std::vector<std::string>& tail) {
    return tail.size() <= names.size() && std::equal(tail.rbegin(), tail.rend(), names.rbegin());
}

/// The props of a room that more than one instance draws, found from its content and its views.
///
/// Two instances on different views are copies of one prop when they are of the same class (by name as well, where
/// a view holds several of that class), when one holds the other's part under the same names, or when one's names
/// from the room are the last names of the other's (a close-up of the drawer that stands in the cupboard). A
/// puzzle's pieces are its own: they take no name from another prop.
class Props {
public:
    /// The puzzles are (view, path) of each puzzle that has been solved in a play of the room.
    Props(const display::Library& content, const engine::RoomDefinition& room,
          const std::set<std::pair<std::string, std::string>>& puzzles) {
        const display::Symbol& root = content.root();
        for (const engine::View& view : room.views) {
            const auto frame = root.labels.find(view.label);
            if (frame == root.labels.end())
                continue;
            for (std::size_t layer = 0; layer < root.layers.size(); ++layer)
                if (root.layers[layer].instance && root.layers[layer].frames.contains(frame->second))
                    gather(content, *root.layers[layer].instance, {.view = view.label, .layer = layer});
        }
        roots_.resize(occurrences_.size());
        std::iota(roots_.begin(), roots_.end(), 0);
        joinByClass();
        for (std::size_t i = 0; i < occurrences_.size(); ++i)
            if (puzzles.contains({occurrences_[i].view, occurrences_[i].path}))
                puzzles_.insert(static_cast<int>(i));
        joinByName();
        std::map<int, std::set<std::size_t>> layers;
        for (std::size_t i = 0; i < occurrences_.size(); ++i)
            if (occurrences_[i].frames > 1)
                layers[propOf(static_cast<int>(i))].insert(occurrences_[i].layer);
        for (std::size_t i = 0; i < occurrences_.size(); ++i) {
            const Occurrence& copy = occurrences_[i];
            const int prop = propOf(static_cast<int>(i));
            // An instance without a name cannot be asked for by its path.
            if (copy.frames > 1 && layers[prop].size() > 1 && std::ranges::count(copy.names, "") == 0) {
                onView_[copy.view].push_back(static_cast<int>(i));
                copies_[prop].push_back(static_cast<int>(i));
            }
            at_.try_emplace({copy.view, copy.path}, static_cast<int>(i));
        }
    }

    const Occurrence& operator[](int occurrence) const { return occurrences_[occurrence]; }
    /// The copies of shared props that stand on the view.
    const std::vector<int>& onView(const std::string& view) const {
        static const std::vector<int> none;
        const auto copies = onView_.find(view);
        return copies == onView_.end() ? none : copies->second;
    }
    const std::vector<int>& copiesOf(int prop) const { return copies_.at(prop); }
    const std::map<int, std::vector<int>>& props() const { return copies_; }
    int propOf(int occurrence) const {
        while (roots_[occurrence] != occurrence)
            occurrence = roots_[occurrence];
        return occurrence;
    }
    /// The instance at that path on the view, or -1.
    int at(const std::string& view, const std::string& path) const {
        const auto copy = at_.find({view, path});
        return copy == at_.end() ? -1 : copy->second;
    }
    /// The puzzle that the copy is a piece of, or -1.
    int puzzleOf(int occurrence) const {
        for (int up = occurrences_[occurrence].parent; up >= 0; up = occurrences_[up].parent)
            if (puzzles_.contains(up))
                return up;
        return -1;
    }
    /// The shortest path among its copies.
    std::string nameOf(int prop) const {
        std::string name = occurrences_[copies_.at(prop).front()].path;
        for (const int copy : copies_.at(prop))
            if (const std::string& path = occurrences_[copy].path;
                path.size() < name.size() || (path.size() == name.size() && path < name))
                name = path;
        return name;
    }

private:
    void gather(const display::Library& content, const display::InstancePlacement& instance, Occurrence copy) {
        const display::Symbol& symbol = content.symbols.at(instance.symbol);
        copy.names.push_back(instance.name);
        copy.path = copy.path.empty() ? instance.name : copy.path + "." + instance.name;
        copy.className = symbol.className;
        copy.frames = symbol.frameCount;
        occurrences_.push_back(copy);
        const int self = static_cast<int>(occurrences_.size()) - 1;
        for (const display::Placement& layer : symbol.layers)
            if (layer.instance)
                gather(content, *layer.instance,
                       {.view = copy.view,
                        .layer = copy.layer,
                        .names = copy.names,
                        .path = copy.path,
                        .parent = self});
    }

    void join(int one, int other) { roots_[propOf(one)] = propOf(other); }

    /// By class, and the parts that they hold by their names under it.
    void joinByClass() {
        std::map<std::pair<std::string, std::string>, int> perView;
        for (const Occurrence& copy : occurrences_)
            if (!copy.className.empty())
                ++perView[{copy.view, copy.className}];
        std::set<std::string> several;
        for (const auto& [where, count] : perView)
            if (count > 1)
                several.insert(where.second);
        std::vector<std::string> keys(occurrences_.size());
        std::map<std::string, int> first;
        for (std::size_t i = 0; i < occurrences_.size(); ++i) {
            const Occurrence& copy = occurrences_[i];
            if (!copy.className.empty())
                keys[i] = copy.className + (several.contains(copy.className) ? "#" + copy.names.back() : "");
            else
                keys[i] = (copy.parent < 0 ? "" : keys[copy.parent] + ".") + copy.names.back();
            if (const auto [known, added] = first.try_emplace(keys[i], static_cast<int>(i)); !added)
                join(static_cast<int>(i), known->second);
        }
    }

    void joinByName() {
        std::map<std::string, std::vector<int>> byLastName;
        for (std::size_t i = 0; i < occurrences_.size(); ++i)
            if (occurrences_[i].frames > 1 && !puzzles_.contains(static_cast<int>(i)) &&
                puzzleOf(static_cast<int>(i)) < 0)
                byLastName[occurrences_[i].names.back()].push_back(static_cast<int>(i));
        for (const auto& [name, copies] : byLastName)
            for (const int one : copies)
                for (const int other : copies)
                    if (occurrences_[one].layer != occurrences_[other].layer &&
                        endsWith(occurrences_[other].names, occurrences_[one].names))
                        join(one, other);
    }

    std::vector<Occurrence> occurrences_;
    std::vector<int> roots_;
    std::set<int> puzzles_;
    std::map<std::string, std::vector<int>> onView_;
    std::map<int, std::vector<int>> copies_;
    std::map<std::pair<std::string, std::string>, int> at_;
};

std::shared_ptr<const display::Library> contentOf(int room) {
    if (rooms::builtInRooms().contains(room))
        return app::loadPackage(display::numbered(room < 10 ? "room0" : "room", room));
    return fetchedPackageOf(room).content;
}

/// The path from the room of each puzzle that is solving now.
std::vector<std::string> solving(Player& player) {
    const std::string room = player.driver.find(display::numbered("level", player.walkthrough.room.number)).path();
    std::vector<std::string> paths;
    for (const std::string& puzzle : player.status().solving)
        if (puzzle.starts_with(room + "."))
            paths.push_back(puzzle.substr(room.size() + 1));
    return paths;
}

/// Where the walkthrough solves a puzzle.
std::set<std::pair<std::string, std::string>> puzzlesOf(int room) {
    Player player(room);
    std::set<std::pair<std::string, std::string>> puzzles;
    const Act note = [&](Player&) {
        for (const std::string& path : solving(player))
            puzzles.insert({player.status().view, path});
    };
    player.onActed = note;
    player.onLook = note;
    player.win();
    return puzzles;
}

/// A copy drawn with fewer frames than another is a picture of the same prop in fewer steps: its first and last
/// frames stand for the other's first and last, and each frame between for those at the same part of the way. So
/// two copies are compared on the scale of the one with fewer frames.
int onScale(int frame, int frames, int scale) {
    if (frames == scale || frames < 2)
        return frame;
    return 1 + static_cast<int>(std::lround(1.0 * (frame - 1) * (scale - 1) / (frames - 1)));
}

bool agree(int frame, int frames, int other, int otherFrames) {
    const int scale = std::min(frames, otherFrames);
    return onScale(frame, frames, scale) == onScale(other, otherFrames, scale);
}

/// Plays the room by its walkthrough and looks at every copy of a shared prop that comes into sight. A copy shown
/// afresh must show the frame of the copy last seen. After each change of a prop's frame it goes to every other
/// view that draws the prop, and back.
class Watch {
public:
    Watch(Player& player, const Props& props) : player_(player), props_(props) {
        room_ = player.driver.find(display::numbered("level", player.walkthrough.room.number));
        for (const Exception& exception : exceptions) {
            if (exception.room != player.walkthrough.room.number)
                continue;
            bool found = false;
            for (const auto& [prop, copies] : props.props())
                for (const int copy : copies)
                    if (const std::string& path = props[copy].path;
                        path == exception.prop || path.starts_with(exception.prop + ".")) {
                        excepted_[prop] = &exception;
                        found = true;
                    }
            EXPECT_TRUE(found) << "the exception names no prop drawn on several views: " << exception.prop;
        }
        player.onActed = [this](Player&) {
            noteSolves();
            acted_ = true;
        };
        player.onLook = [this](Player&) { look(); };
    }

    void look() {
        if (player_.hasWon() || !room_)
            return;
        noteSolves();
        observe();
        // A goal that takes several attempts is left alone until it is met: some step further at each.
        if (acted_ && !touring_ && (!player_.pursued || player_.pursued->done.holds(player_))) {
            acted_ = false;
            tour();
        }
    }

    const std::vector<std::string>& disagreements() const { return disagreements_; }
    const std::set<const Exception*>& exceptionsMet() const { return met_; }
    int tours() const { return tours_; }

private:
    struct Sighting {
        int copy = -1;
        Clip clip;
        int frame = 0;
    };

    void noteSolves() {
        for (const std::string& path : solving(player_))
            if (const int puzzle = props_.at(player_.status().view, path); puzzle >= 0)
                solved_.insert(props_.propOf(puzzle));
    }

    /// The working state of a puzzle is its own until it is solved: a puzzle is made afresh at each showing.
    bool isLivePiece(int copy) const {
        const int puzzle = props_.puzzleOf(copy);
        return puzzle >= 0 && !solved_.contains(props_.propOf(puzzle));
    }

    void observe() {
        const std::string view = player_.status().view;
        std::vector<Sighting> seen;
        for (const int copy : props_.onView(view))
            if (const Clip clip = room_.find(props_[copy].path); clip && clip.inSight() && !isLivePiece(copy))
                seen.push_back({copy, clip, clip.frame()});
        if (seen.empty()) {
            forgetUnseenChanges(seen);
            return;
        }
        // A copy that is still moving has no frame to agree on yet; one that keeps moving never has. Props step at
        // 300 ms at the slowest, so one that has not moved for 400 ms is at rest.
        std::set<int> moving;
        for (int waits = 0; waits < 40 && (waits < 4 || !moving.empty()); ++waits) {
            if (waits % 4 == 0)
                moving.clear();
            player_.wait(100ms);
            // A view that has been left, or shown afresh, has nothing more to show of these.
            if (player_.status().view != view ||
                std::ranges::any_of(seen, [](const Sighting& s) { return !s.clip; }))
                return;
            for (Sighting& sighting : seen)
                if (const int frame = sighting.clip.frame(); frame != sighting.frame) {
                    sighting.frame = frame;
                    moving.insert(sighting.copy);
                }
        }
        std::map<int, std::vector<const Sighting*>> byProp;
        for (const Sighting& sighting : seen) {
            const auto last = last_.find(props_.propOf(sighting.copy));
            if (!sighting.clip)
                continue;
            if (!moving.contains(sighting.copy))
                byProp[props_.propOf(sighting.copy)].push_back(&sighting);
            else if (last != last_.end() && last->second.sighting.clip == sighting.clip) {
                // It is on its way elsewhere, and its other copies are to follow.
                last->second.sighting.frame = sighting.frame;
                changed_.insert(last->first);
            }
        }
        forgetUnseenChanges(seen);
        for (const auto& [prop, copies] : byProp)
            compare(prop, copies, view);
    }

    /// What the room's flags call for may have changed while a prop was out of sight: the copy seen next shows it
    /// for the first time. Only a copy that has stayed in sight meanwhile still knows its frame.
    void forgetUnseenChanges(const std::vector<Sighting>& seen) {
        const std::vector<std::string> flags = player_.status().flags;
        if (flags == flags_)
            return;
        flags_ = flags;
        std::erase_if(last_, [&](const auto& last) {
            return std::ranges::none_of(
                seen, [&](const Sighting& s) { return s.clip && s.clip == last.second.sighting.clip; });
        });
    }

    void compare(int prop, const std::vector<const Sighting*>& copies, const std::string& view) {
        const auto prior = last_.find(prop);
        if (prior == last_.end()) {
            last_[prop] = {*copies.front(), view};
            return;
        }
        Last& last = prior->second;
        const auto same = std::ranges::find(copies, last.sighting.clip, [](const Sighting* s) { return s->clip; });
        if (same != copies.end()) {
            if ((*same)->frame != last.sighting.frame)
                changed_.insert(prop);
            last = {**same, view};
        }
        for (const Sighting* copy : copies) {
            if (copy->clip == last.sighting.clip)
                continue;
            const int frames = props_[copy->copy].frames;
            const int lastFrames = props_[last.sighting.copy].frames;
            if (agree(copy->frame, frames, last.sighting.frame, lastFrames))
                continue;
            if (const auto exception = excepted_.find(prop); exception != excepted_.end()) {
                met_.insert(exception->second);
                continue;
            }
            std::ostringstream out;
            out << "room " << player_.walkthrough.room.number << ", " << props_.nameOf(prop) << ": "
                << props_[copy->copy].path << " on " << view << " shows frame " << copy->frame << " of " << frames
                << ", where " << props_[last.sighting.copy].path << " on " << last.view << " was left on "
                << last.sighting.frame << " of " << lastFrames;
            if (std::ranges::count(disagreements_, out.str()) == 0)
                disagreements_.push_back(out.str());
        }
        if (same == copies.end())
            last = {*copies.front(), view};
    }

    /// To every other view that draws a prop that has changed, and back, so that each is shown afresh.
    void tour() {
        touring_ = true;
        for (int rounds = 0; rounds < 3 && !changed_.empty() && !player_.hasWon(); ++rounds) {
            ++tours_;
            const std::string origin = player_.status().view;
            std::set<std::string> views;
            for (const int prop : changed_)
                for (const int copy : props_.copiesOf(prop))
                    views.insert(props_[copy].view);
            changed_.clear();
            views.erase(origin);
            for (const std::string& view : views)
                visit(view);
            visit(origin);
        }
        changed_.clear();
        touring_ = false;
    }

    void visit(const std::string& view) {
        if (player_.hasWon())
            return;
        try {
            player_.goTo(view);
        } catch (const DriveError&) {
            // Not every view can be reached at every stage: a lock's view closes once it is solved.
        }
    }

    struct Last {
        Sighting sighting;
        std::string view;
    };

    Player& player_;
    const Props& props_;
    Clip room_;
    std::map<int, const Exception*> excepted_;
    std::set<const Exception*> met_;
    std::set<int> solved_;
    std::map<int, Last> last_;
    std::set<int> changed_;
    std::vector<std::string> flags_;
    bool acted_ = false;
    bool touring_ = false;
    int tours_ = 0;
    std::vector<std::string> disagreements_;
};

std::vector<int> roomNumbers() {
    std::vector<int> numbers;
    for (const auto& [number, walkthrough] : walkthroughs())
        numbers.push_back(number);
    return numbers;
}

class EveryProp : public testing::TestWithParam<int> {};

TEST_P(EveryProp, LooksTheSameInEveryViewThatDrawsIt) {
    const int room = GetParam();
    const Props props(*contentOf(room), walkthroughs().at(room)().room, puzzlesOf(room));
    Player player(room);
    Watch watch(player, props);
    player.win();
    for (const std::string& disagreement : watch.disagreements())
        ADD_FAILURE() << disagreement;
    for (const Exception& exception : exceptions)
        if (exception.room == room && !watch.exceptionsMet().contains(&exception))
            std::cout << "room " << room << ": the exception of " << exception.prop << " was not needed\n";
    std::cout << "room " << room << ": " << props.props().size() << " props drawn on several views, "
              << watch.tours() << " tours\n";
}

INSTANTIATE_TEST_SUITE_P(, EveryProp, testing::ValuesIn(roomNumbers()),
                         [](const auto& info) { return display::numbered("room", info.param); });

} // namespace
} // namespace tallowby::test
