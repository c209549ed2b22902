// The objects of room 5, the naturalist's study. The first five open an inspection panel.
#pragma once

#include "engine/script.hpp"

namespace tallowby::rooms::room05 {

enum Object {
    Postcard = 1,
    FieldNote,
    SealedJar,
    Wallet,
    Ticket,
    FishFood,
    CupboardKey,
    Trowel,
    DrawerHandle,
    DoorKey,
    Knife
};

inline const engine::Flag fishFed = engine::use(1);
inline const engine::Flag leftCupboardUnlocked = engine::use(2);
inline const engine::Flag fernDug = engine::use(3);
inline const engine::Flag handleFitted = engine::use(4);
inline const engine::Flag doorUnlocked = engine::use(5);
inline const engine::Flag waxCut = engine::use(6);

inline const engine::Flag tilePictureWhole = engine::open(3);
inline const engine::Flag rightCupboardOpen = engine::open(4);
inline const engine::Flag chestOpen = engine::open(5);

/// A free operation frees each object once.
inline const engine::Flag postcardFreed = engine::fr(4);
inline const engine::Flag fieldNoteFreed = engine::fr(5);
inline const engine::Flag ticketFreed = engine::fr(6);

} // namespace tallowby::rooms::room05
