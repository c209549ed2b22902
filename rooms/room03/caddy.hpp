// The tea caddy's compartment. Room 2's carriage-key locker is the same prop, and takes it from here.
#pragma once

#include "engine/props.hpp"

namespace tallowby::rooms::room03 {

/// Shut on frame 1. Open on frame 2, where it turns the look of object 6, its key, and offers object 7.
engine::Step caddyCompartment();

} // namespace tallowby::rooms::room03
