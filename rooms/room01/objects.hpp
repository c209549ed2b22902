// The objects and flags of room 1, the gem cutter's hotel suite.
#pragma once

#include "engine/script.hpp"

#include <array>

namespace tallowby::rooms::room01 {

enum Object {
    Battery = 1,
    Keycap4,
    Keycap0,
    Keycap8,
    Keycap7,
    Keycap1,
    Keycap9,
    Keycap5,
    Keycap6,
    Keycap2,
    Keycap3,
    HeartKey,
    BlueCard,
    GlassCutter,
    ClubKey,
    SpadeKey,
    Case,
    RoseCard,
    Sapphire,
    DiamondKey,
    Ruby,
    Emerald,
    Remote
};

/// What each slot of the number pad takes, from the first to the tenth.
inline constexpr std::array keycaps{Keycap1, Keycap2, Keycap3, Keycap4, Keycap5,
                                    Keycap6, Keycap7, Keycap8, Keycap9, Keycap0};

inline constexpr engine::Family d{"d"}; ///< A prop has been opened, moved or switched on.
inline constexpr engine::Family s{"s"}; ///< A lock has been opened, or a gem set.
inline constexpr engine::Family v{"v"}; ///< The slot of the number pad is filled.
inline constexpr engine::Family c{"c"}; ///< The laser has shown this mixture.

inline const engine::Flag alarmRuns = d(4);
inline const engine::Flag cutsLampLit = d(5);
inline const engine::Flag digitsLampLit = d(6);
inline const engine::Flag cutsDrawerOpen = d(7);
inline const engine::Flag digitsDrawerOpen = d(8);
inline const engine::Flag ventOpen = d(20);
inline const engine::Flag mirrorCut = s(7);
inline const engine::Flag clockOpen = s(13);
inline const engine::Flag codeAccepted{"test1"};

} // namespace tallowby::rooms::room01
