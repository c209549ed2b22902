// The objects of room 10, the navigator's cabin. The first six open an inspection panel.
#pragma once

#include "engine/script.hpp"

namespace tallowby::rooms::room10 {

enum Object { Atlas = 1, Coat, Purse, Chart, Meteorite, Letter, Jug, Knife, Magnifier, Bolts, WardrobeKey };

/// The three bolts that stack up as one object, by where each is found.
enum Bolt { LockerBolt = 10, SackBolt, PurseBolt };

inline constexpr engine::Family boltTaken{"g"};

inline const engine::Flag safeOpen = engine::open(1);
inline const engine::Flag chestOpen = engine::open(2);
inline const engine::Flag flagLockerOpen = engine::open(3);
inline const engine::Flag stampLockerOpen = engine::open(4);
inline const engine::Flag planetsSorted = engine::open(5);
inline const engine::Flag atlasRead = engine::open(6);
inline const engine::Flag chartRead = engine::open(7);
inline const engine::Flag doorUnlocked = engine::open(10);
inline const engine::Flag knotsSeen = engine::open(13);
inline const engine::Flag pennantsSeen = engine::open(14);

inline const engine::Flag magnifierInHolder = engine::use(1);
inline const engine::Flag portholeWashed = engine::use(2);
inline const engine::Flag sackCut = engine::use(3);
inline const engine::Flag wardrobeUnlocked = engine::use(4);

/// Sockets 1 to 3 of the door's wheel are targets 5 to 7.
constexpr int targetOf(int socket) {
    return socket + 4;
}

inline engine::Flag boltIn(int socket) {
    return engine::use(targetOf(socket));
}

} // namespace tallowby::rooms::room10
