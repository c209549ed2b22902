// The exit's number pad, whose ten keys lie about the room.
#pragma once

#include "engine/definition.hpp"

namespace tallowby::rooms::room01 {

/// Shows the keys that have been fitted, in place of their slots.
engine::Step fittedKeys();
/// The script of the pad's close-up. Slot N is target N.
engine::Step numberPad();
/// Fits the slot's keycap.
engine::UseRule keycapRule(int slot);

} // namespace tallowby::rooms::room01
