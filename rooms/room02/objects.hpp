// The objects of room 2, the signal box. The first five open an inspection panel; the last two are stacks of four.
#pragma once

#include "engine/script.hpp"

namespace tallowby::rooms::room02 {

enum Object {
    FuseCrate = 1,
    ShuntingOrder,
    TrackPlan,
    Mitten,
    DispatchCase,
    DeskKey,
    CarriageKey,
    IceScraper,
    Tablet,
    Cutters,
    Screwdriver,
    KeyToken,
    Crank,
    Crowbar,
    CornerPlates,
    Fuses
};

inline constexpr engine::Family plateTaken{"g"}; ///< Pieces 12 to 15.
inline constexpr engine::Family fuseTaken{"gg"}; ///< Pieces 13 to 16.

inline const engine::Flag registerRead = engine::cl(1);
inline const engine::Flag gantrySeen = engine::cl(4);

inline const engine::Flag deskLidUp = engine::open(1);
inline const engine::Flag trainsLockerOpen = engine::open(2);
inline const engine::Flag diagramLockerOpen = engine::open(3);
inline const engine::Flag sidingsLockerOpen = engine::open(4);

inline const engine::Flag deskUnlocked = engine::use(1);
inline const engine::Flag socketLockerUnlocked = engine::use(2);
/// Corner 1 to 4 of the track diagram's shutter, whose targets are 3 to 6.
inline engine::Flag plateFitted(int corner) {
    return engine::use(2 + corner);
}
inline const engine::Flag shutterReleased = engine::use(7);
inline const engine::Flag paneScraped = engine::use(8);
/// Fuse 1 to 4 in the repeater.
inline engine::Flag fuseIn(int fuse) {
    return engine::use(8 + fuse);
}
inline const engine::Flag signalsSet = engine::use(13);
inline const engine::Flag tabletIn = engine::use(15);
inline const engine::Flag crankFitted = engine::use(16);
inline const engine::Flag crateOpened = engine::use(17);
inline const engine::Flag caseWireCut = engine::use(18);
inline const engine::Flag casePlateUnscrewed = engine::use(19);
inline const engine::Flag clampUnlocked = engine::use(20);

/// A free operation frees each object once.
inline const engine::Flag shuntingOrderFreed = engine::fr(4);
inline const engine::Flag trackPlanFreed = engine::fr(5);

} // namespace tallowby::rooms::room02
