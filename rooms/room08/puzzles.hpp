// Room 8's own puzzles, and the flags that they share with the rest of the room.
#pragma once

#include "engine/script.hpp"

namespace tallowby::rooms::room08 {

inline constexpr engine::Family n{"n"}; ///< The object has been taken.
inline constexpr engine::Family h{"h"}; ///< The use rule has been carried out.
inline constexpr engine::Family g{"g"}; ///< Something has been opened, seen or solved.
inline constexpr engine::Family e{"e"}; ///< Mostly: an object has left the bar.
inline constexpr engine::Family q{"q"}; ///< The glass piece has been taken.

inline const engine::Flag needleSet{"v"};
inline const engine::Flag potLidReplaced{"v3"};
inline const engine::Flag plateTraced{"vij1"};
inline const engine::Flag plateOverNiche = e(7);
inline const engine::Flag cometChartSeen = g(9);

/// A needle that turns a step at each tap, and frees the cabinet's second door while it rests on an opening angle.
engine::Step needleLock();
/// Three taps unscrew the lid, and then its knob lifts it.
engine::Step turningPot();
/// Three stars to join with the inked quill, after which the plate slides off a niche.
engine::Step tracingFrame();

} // namespace tallowby::rooms::room08
