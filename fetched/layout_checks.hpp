// Answers from the layout alone what a clip would find once it runs, so that a room can be refused beforehand.
#pragma once

#include "engine/definition.hpp"

#include <stop_token>
#include <unordered_map>

namespace tallowby::fetched {

/// A symbol resting on one of its frames: a view, or a prop in one of its states.
struct Showing {
    const display::Symbol* symbol = nullptr;
    int frame = 1;
};

/// Searches the layout the way Clip::find does: also within unnamed instances, on whatever frame they are. A layout
/// may hold a great many symbols, and show each in many places, so each is searched for a name only once in a row
/// of questions about that name. Every answer throws display::ContentError once `stop` has been requested.
class LayoutSearch {
public:
    LayoutSearch(const display::Library& library, std::stop_token stop);

    const display::Library& library() const { return library_; }

    /// Whether an instance of that name can be found in any of them.
    bool shows(const std::vector<Showing>& showings, const std::string& name);

    /// The holder's one instance of that name, which stays for as long as the holder does.
    /// Throws display::ContentError if there is none, or more than one, or if it comes and goes.
    const display::Symbol& fixture(const display::Symbol& holder, const std::string& name);

    /// Throws display::ContentError unless the layout has all that the engine itself requires for this definition:
    /// the bar, the blockers, the objects, the panels and the hit areas; and no class without a behaviour.
    void checkAgainstEngine(const engine::RoomDefinition& room);

private:
    /// The instances of the name that a search finds.
    struct Found {
        std::size_t count = 0;
        const display::Symbol* first = nullptr;
        bool firstStays = false; ///< It is there on every frame that the search covered.
        bool anyStays = false;

        void add(const Found& more, bool stays);
    };

    /// On one frame of the holder, or on all of them.
    Found search(const display::Symbol& holder, std::optional<int> frame, const std::string& name);
    /// On all frames of a symbol, searched only once for the name.
    Found within(std::size_t symbol, const std::string& name);
    void checkBar(const engine::RoomDefinition& room);
    void checkHitAreas(const engine::View& view);

    const display::Library& library_;
    std::stop_token stop_;
    std::string searched_; ///< The name whose answers are kept in `found_`, by symbol.
    std::unordered_map<std::size_t, Found> found_;
};

} // namespace tallowby::fetched
