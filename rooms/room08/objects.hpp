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

inline const engine::Flag boxUnlocked = h(1);
inline const engine::Flag orreryRuns = h(2);
inline const engine::Flag lensFitted = h(3);
inline const engine::Flag leftShutterOpen = h(4);
inline const engine::Flag rightShutterOpen = h(5);
inline const engine::Flag eyepieceFitted = h(6);
inline const engine::Flag quillDipped = h(7);
inline const engine::Flag doorUnlocked = h(8);
inline const engine::Flag quillFitted = h(9);
inline const engine::Flag cupSeenFromPot = g(2);
inline const engine::Flag boxSeen = g(3);
inline const engine::Flag sunDialSeen = g(4);
inline const engine::Flag almanacOpen = g(6);
inline const engine::Flag starChartSeen = g(7);
inline const engine::Flag cometCaseOpen = g(8);
inline const engine::Flag cometChartSeen = g(9);
inline const engine::Flag emblemCodeFound = g(11);
inline const engine::Flag secondDoorOpen = g(16);
inline const engine::Flag twoDialsSet = g(19);
inline const engine::Flag starCaseOpen = g(20);
inline const engine::Flag clockworkOpen = e(6);
inline const engine::Flag plateOverNiche = e(7);
inline const engine::Flag numberCodeFound{"v2"};
inline const engine::Flag starChartMarked{"vij2"};
inline const engine::Flag inkwellOpened{"p1"};
inline const engine::Flag needleSet{"v"};
inline const engine::Flag potLidReplaced{"v3"};
inline const engine::Flag plateTraced{"vij1"};

// Moved aside, each shows a glass piece.
inline const engine::Flag pictureMoved = g(13);
inline const engine::Flag bookMoved = g(14);
inline const engine::Flag beakerMoved = g(15);
inline const engine::Flag chairMoved = g(18);

} // namespace tallowby::rooms::room08
