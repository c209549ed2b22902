// The objects of room 6, the magician's parlour. The programme, the envelope and the spirit box open a panel.
#pragma once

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
