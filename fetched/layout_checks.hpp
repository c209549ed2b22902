// Answers from the layout alone what a clip would find once it runs, so that a room can be refused beforehand.
#pragma once

#include "engine/definition.hpp"

namespace tallowby::fetched {

/// A symbol resting on one of its frames: a view, or a prop in one of its states.
struct Showing {
    const display::Symbol* symbol = nullptr;
    int frame = 1;
};

/// Whether an instance of that name can be found in any of them.
bool shows(const display::Library& library, const std::vector<Showing>& showings, std::string_view name);

/// The holder's one instance of that name, which stays for as long as the holder does.
/// Throws display::ContentError if there is none, or more than one, or if it comes and goes.
const display::Symbol& fixture(const display::Library& library, const display::Symbol& holder,
                               const std::string& name);

/// Throws display::ContentError unless the layout has all that the engine itself requires for this definition: the
/// bar, the blockers, the objects, the panels and the hit areas; and no class without a behaviour.
void checkAgainstEngine(const display::Library& library, const engine::RoomDefinition& room);

} // namespace tallowby::fetched
