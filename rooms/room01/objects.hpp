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

inline constexpr engine::Family d{"d"};            ///< A prop has been opened, moved or switched on.
inline constexpr engine::Family s{"s"};            ///< A lock has been opened, or a gem set.
inline constexpr engine::Family slotFilled{"v"};   ///< The slot of the number pad holds its keycap.
inline constexpr engine::Family mixtureShown{"c"}; ///< The laser has shown this mixture, counted from yellow.

inline const engine::Flag palmMoved = d(1);
inline const engine::Flag liliesMoved = d(2);
inline const engine::Flag grilleOpen = d(3);
inline const engine::Flag alarmRuns = d(4);
inline const engine::Flag cutsLampLit = d(5);
inline const engine::Flag digitsLampLit = d(6);
inline const engine::Flag cutsDrawerOpen = d(7);
inline const engine::Flag digitsDrawerOpen = d(8);
inline const engine::Flag ventOpen = d(20);
inline const engine::Flag pictureMoved = d(21);
inline const engine::Flag mirrorCut = s(7);
inline const engine::Flag rubySet = s(8);
inline const engine::Flag emeraldSet = s(9);
inline const engine::Flag sapphireSet = s(10);
inline const engine::Flag clockOpen = s(13);
inline const engine::Flag yellowShown = mixtureShown(1);
inline const engine::Flag cyanShown = mixtureShown(2);
inline const engine::Flag magentaShown = mixtureShown(3);
inline const engine::Flag whiteShown = mixtureShown(4);
inline const engine::Flag codeAccepted{"test1"};

/// Door 1 to 6 of the cupboard, drawer 1 to 5 of the chest, and compartment 1 to 4 of the cabinet, whose locks take
/// the spade, the heart, the diamond and the club.
inline engine::Flag cupboardDoorOpen(int door) {
    return d(8 + door);
}
inline engine::Flag chestDrawerOpen(int drawer) {
    return d(14 + drawer);
}
inline engine::Flag compartmentOpen(int compartment) {
    return s(2 + compartment);
}

} // namespace tallowby::rooms::room01
