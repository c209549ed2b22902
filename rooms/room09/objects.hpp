// The objects of room 9, the chronometer maker's shop.
#pragma once

#include "engine/script.hpp"

namespace tallowby::rooms::room09 {

enum Object {
    Matchboxes = 1,
    Book,
    Flask,
    Needle,
    Map,
    Magnet,
    SandClocks,
    Lens,
    Prism,
    DoorKey,
    Match,
    PenCase,
    CluePaper,
    Chart,
    Sand
};

inline constexpr engine::Family n{"n"};   ///< The object has been taken.
inline constexpr engine::Family ph{"ph"}; ///< Something has been done, mostly inside a panel.
inline constexpr engine::Family a{"a"};   ///< A panel's closing has freed its object.

/// The matchbox, from 1 to 4, has been opened.
inline engine::Flag matchboxOpen(int box) {
    return ph(box);
}
inline const engine::Flag bookOpen = ph(5);
inline const engine::Flag penCaseOpen = ph(6);
inline const engine::Flag penLifted = ph(7);
inline const engine::Flag clueUnfolded = ph(8);
inline const engine::Flag flaskOpen = ph(9);
inline const engine::Flag chartUnrolled = ph(10);
inline const engine::Flag mapUnfolded = ph(11);
inline const engine::Flag firstSandClockTurned = ph(12);
inline const engine::Flag secondSandClockTurned = ph(13);
inline const engine::Flag exitDoorOpen = ph(15);
inline const engine::Flag tableOfBearingsSeen = ph(19);
inline const engine::Flag rayComplete = ph(21);

inline const engine::Flag candleLit = engine::use(1);
inline const engine::Flag needleOnFirstRose = engine::use(2);
inline const engine::Flag needleOnSecondRose = engine::use(3);
inline const engine::Flag prismFitted = engine::use(4);
inline const engine::Flag doorUnlocked = engine::use(5);
inline const engine::Flag clockStopped = engine::use(6);
inline const engine::Flag magnetInClock = engine::use(7);
inline const engine::Flag lensFitted = engine::use(8);

inline const engine::Flag emblemCupboardOpen{"opensymbol"};
inline const engine::Flag islandCupboardOpen{"openmap"};
inline const engine::Flag wallClockOpen{"openclk"};
inline const engine::Flag magneticClockOpen{"openmagclk"};

} // namespace tallowby::rooms::room09
