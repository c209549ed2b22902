/*
 * Offers the slip through the same step that turns the caddy's look.
 */
#include "rooms/room03/caddy.hpp"

#include "rooms/room03/objects.hpp"

namespace tallowby::rooms::room03 {

engine::Step caddyCompartment() {
    return engine::lookFrame(Caddy, 2, engine::pickup(WeighingSlip));
}

} // namespace tallowby::rooms::room03
