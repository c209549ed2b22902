// The locker compartment whose door swings open in steps. Room 5's second cupboard door is the same prop, and takes
// it from here.
#pragma once

#include "engine/props.hpp"

namespace tallowby::rooms::room02 {

/// Shut on frame 1. Sent to frame 2, it opens in steps under the panel blocker and offers objects 2 and 11 on
/// frame 5.
engine::Step steppedCompartment();

} // namespace tallowby::rooms::room02
