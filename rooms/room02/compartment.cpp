/*
 * Combines the stepped opening with the two pickups that are wired once frame 5 is reached.
 */
#include "rooms/room02/compartment.hpp"

#include "rooms/room02/objects.hpp"

namespace tallowby::rooms::room02 {

engine::Step steppedCompartment() {
    using namespace engine;
    return {stepping(), onFrame(5, {pickup(ShuntingOrder), pickup(Screwdriver)})};
}

} // namespace tallowby::rooms::room02
