// The objects of room 11, the schoolroom, and the flags that tell how far it has come.
#pragma once

#include "engine/script.hpp"

namespace tallowby::rooms::room11 {

enum Object {
    PencilTin = 1,
    DrawerKey,
    Crayon,
    Timetable,
    Cone,
    RedBulb,
    GreenBulb,
    YellowBulb,
    Flask,
    Pointer,
    TuckBox,
    DoorKey,
    Pin,
    PocketGlobe,
    Map,
    Match
};

inline constexpr engine::Family a{"a"};           ///< The state of a prop or puzzle.
inline constexpr engine::Family b{"b"};           ///< The target has had its object.
inline constexpr engine::Family vcount{"vcount"}; ///< The dial stands on its mark.

inline const engine::Flag timetableRubbed = a(1);
inline const engine::Flag coneOpen = a(2);
inline const engine::Flag flaskOpen = a(3);
inline const engine::Flag mapUnrolled = a(4);
inline const engine::Flag clockSet = a(5);
inline const engine::Flag timetableUnfolded = a(6);
inline const engine::Flag boardLit = a(7);
inline const engine::Flag dialsSet = a(8);
inline const engine::Flag pointerMovedOnce = a(9);
inline const engine::Flag pointerMovedTwice = a(10);
inline const engine::Flag tuckBoxOpen = a(11);
inline const engine::Flag globeOpen = a(12);
inline const engine::Flag pocketGlobeOpen = a(13);
inline const engine::Flag lockOpen = a(15);

inline const engine::Flag firstDrawerUnlocked = b(1);
inline const engine::Flag timetableCrayoned = b(2);
inline const engine::Flag greenBulbIn = b(3);
inline const engine::Flag redBulbIn = b(4);
inline const engine::Flag yellowBulbIn = b(5);
inline const engine::Flag pinInTuckBox = b(6);
inline const engine::Flag doorUnlocked = b(7);

/// The match has been put to this candle's wick.
inline engine::Flag wickLit(int candle) {
    return b(7 + candle);
}

inline engine::Flag candleLit(int candle) {
    return a(18 + candle);
}

/// The stand has been seen by the light of this candle.
inline engine::Flag readBy(int candle) {
    return a(candle == 1 ? 16 : candle == 2 ? 18 : 17);
}

} // namespace tallowby::rooms::room11
