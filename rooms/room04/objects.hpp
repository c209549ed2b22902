// The objects of room 4, the continuity booth. The first four open an inspection panel.
#pragma once

#include "engine/script.hpp"

namespace tallowby::rooms::room04 {

// level4() passes Tape, the highest number, as the room's .objects, so an object added after it
// must take its place there.
enum Object {
    WeatherCard = 1,
    TestCard,
    ProgrammeCard,
    Cassette,
    DrawerKey,
    CabinetKey,
    SwitchHandle,
    Screwdriver,
    Tape
};

// Set by the use rules; 1 to 5 run in the same order as the Target numbers in level4.cpp.
inline const engine::Flag cassetteUnscrewed = engine::use(1);
inline const engine::Flag drawerUnlocked = engine::use(2);
inline const engine::Flag lowerCabinetUnlocked = engine::use(3);
inline const engine::Flag switchHandleFitted = engine::use(4);
inline const engine::Flag tapeFitted = engine::use(5);

inline const engine::Flag upperCabinetOpen = engine::open(1);
inline const engine::Flag testPictureWhole = engine::open(2);
inline const engine::Flag sparesOpen = engine::open(3);
inline const engine::Flag televisionTuned = engine::open(4);
inline const engine::Flag toolboxOpen = engine::open(5);
inline const engine::Flag doorUnlocked = engine::open(6);
// Set by the main switch, not by a lock, and the gate of the television's tuner, whose own flag
// then gates the toolbox's lock.
inline const engine::Flag transmitterOn = engine::open(10);

inline const engine::Flag televisionOn = engine::pv(1);
// The door's lock accepts nothing until this is set.
inline const engine::Flag tapePlayed = engine::pv(3);

/// A free operation frees each object once.
inline const engine::Flag weatherCardFreed = engine::fr(2);
inline const engine::Flag testCardFreed = engine::fr(3);
inline const engine::Flag programmeCardFreed = engine::fr(4);
// Not tied to a free operation: uncoverSpindle() sets it after the cassette is taken, so that step
// runs once.
inline const engine::Flag spindleUncovered = engine::fr(9);

} // namespace tallowby::rooms::room04
