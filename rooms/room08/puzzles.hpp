// The puzzles that only the observatory has.
#pragma once

#include "engine/script.hpp"

namespace tallowby::rooms::room08 {

/// A needle that turns a step at each tap, and frees the cabinet's second door while it rests on an opening angle.
engine::Step needleLock();
/// Three taps unscrew the lid, and then its knob lifts it.
engine::Step turningPot();
/// Three stars to join with the inked quill, after which the plate slides off a niche.
engine::Step tracingFrame();

} // namespace tallowby::rooms::room08
