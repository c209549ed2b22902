// The objects of room 12, the polar expedition's map hut. The first six and the last open an inspection panel.
#pragma once

#include "engine/script.hpp"

namespace tallowby::rooms::room12 {

enum Object {
    Satchel = 1,
    Logbook,
    Envelope,
    Map,
    RationTin,
    SampleTubes,
    Matches,
    Charcoal,
    Brush,
    Reagent,
    DoorKey,
    BlankSheet,
    MapCase
};

/// The four sample tubes are the pieces with these numbers.
inline constexpr int firstTube = 16;
inline constexpr int lastTube = 19;

inline const engine::Flag boardRubbed = engine::use(1);
inline const engine::Flag sheetOnEasel = engine::use(2);
inline const engine::Flag sheetBrushed = engine::use(3);
inline const engine::Flag doorUnlocked = engine::use(4);
inline const engine::Flag stoveLit = engine::use(5);

/// Each of the four tubes, counted from 1, once the reagent has gone into it.
inline engine::Flag tubeTested(int tube) {
    return engine::use(tube + 5);
}

inline const engine::Flag globeOpen = engine::open(1);
inline const engine::Flag compassCupboardOpen = engine::open(2);
inline const engine::Flag paintBoxOpen = engine::open(3);
inline const engine::Flag signalLockerOpen = engine::open(4);
inline const engine::Flag mapUnfolded = engine::open(6);
inline const engine::Flag stoveOpen = engine::open(8);
inline const engine::Flag writingRead = engine::open(11);

/// The two further strokes of the brush on the sheet.
inline const engine::Flag secondStroke = engine::cl(1);
inline const engine::Flag thirdStroke = engine::cl(2);

/// A free operation frees each object once.
inline const engine::Flag mapFreed = engine::fr(7);
inline const engine::Flag tubesFreed = engine::fr(8);

} // namespace tallowby::rooms::room12
