// The objects of room 8, the comet-hunter's observatory, and the flags that tell how far it has come.
#pragma once

#include "engine/script.hpp"

namespace tallowby::rooms::room08 {

enum Object {
    Lodestone = 1,
    Planet,
    Almanac,
    Lens,
    Clockwork,
    RightCrank,
    StarChart,
    CometChart,
    Eyepiece,
    Inkwell,
    Quill,
    DoorKey,
    InkedQuill,
    LeftCrank,
    Glass
};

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

} // namespace tallowby::rooms::room08
