// The objects of room 6, the magician's parlour. The programme, the envelope and the spirit box open a panel.
#pragma once

#include "engine/script.hpp"

#include <array>

namespace tallowby::rooms::room06 {

enum Object {
    PosterTile = 1,
    HexagonToken = 3,
    Programme,
    Bulb,
    WindingKey,
    Wand,
    Dagger = 21,
    CrossToken,
    TriangleToken,
    CrescentToken,
    Disc,
    Batteries,
    Envelope = 30,
    SpiritBox,
    DoorKey,
    Medallion,
};

/// The other objects are the trick cards, here in the order of their slots.
inline constexpr std::array<int, 14> cards{8, 13, 18, 16, 12, 19, 2, 10, 11, 9, 17, 14, 15, 20};
/// In the order of the boxes that they open.
inline constexpr std::array<Object, 4> tokens{TriangleToken, HexagonToken, CrescentToken, CrossToken};

inline const engine::Flag posterTileFitted = engine::use(1);
inline const engine::Flag bulbFitted = engine::use(2);
inline const engine::Flag automatonWound = engine::use(3);
inline const engine::Flag cardCaseOpen = engine::use(4);
inline const engine::Flag sofaCut = engine::use(5);
inline const engine::Flag discInserted = engine::use(6);
inline const engine::Flag medallionFitted = engine::use(29);
inline const engine::Flag doorUnlocked = engine::use(30);

inline const engine::Flag posterWhole = engine::open(1);
inline const engine::Flag bulbCompartmentOpen = engine::open(2);
inline const engine::Flag windingKeyCompartmentOpen = engine::open(3);
inline const engine::Flag wandCompartmentOpen = engine::open(4);
inline const engine::Flag discCompartmentOpen = engine::open(5);
inline const engine::Flag envelopeCompartmentOpen = engine::open(6);
inline const engine::Flag doorKeyCompartmentOpen = engine::open(7);
inline const engine::Flag pairsMatched = engine::open(8);
inline const engine::Flag keypadSolved = engine::open(9);

/// A free operation frees each object once.
inline const engine::Flag programmeFreed = engine::fr(2);
inline const engine::Flag envelopeFreed = engine::fr(7);
inline const engine::Flag spiritBoxFreed = engine::fr(9);

// Slots, boxes and batteries count from 1.

constexpr int cardTarget(int slot) {
    return 6 + slot;
}
constexpr int boxTarget(int box) {
    return 20 + box;
}
constexpr int batteryTarget(int battery) {
    return 24 + battery;
}
constexpr int batteryPiece(int box) {
    return 25 + box;
}

} // namespace tallowby::rooms::room06
