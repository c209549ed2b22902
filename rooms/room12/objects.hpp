// The objects of room 12, the polar expedition's map hut. The first six and the last open an inspection panel.
#pragma once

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

} // namespace tallowby::rooms::room12
