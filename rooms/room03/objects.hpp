// The objects of room 3, the tea merchant's tasting room. The first eight open an inspection panel.
#pragma once

#include "engine/script.hpp"

namespace tallowby::rooms::room03 {

enum Object {
    ToolRoll = 1,
    MakersCard,
    Scroll,
    TeaCloth,
    Tray,
    Caddy,
    WeighingSlip,
    Waybill,
    // The bar has an object 9, but nothing offers it.
    UrnTap = 10,
    DresserKey,
    LockDisc,
    Screwdriver,
    PearlTea,
    NeedleTea,
    LeafTea,
    CabinetInlay,
    SillInlay,
    ShelfInlay,
    TableInlay,
    ChartKey
};

/// Screw 1 to 4 of the grille, and inlay 1 to 4 of the medallion, counted in the order they go in.
inline engine::Flag screwOut(int screw) {
    return engine::use(3 + screw);
}
inline engine::Flag inlaySet(int inlay) {
    return engine::use(10 + inlay);
}

inline const engine::Flag pearlsPoured = engine::use(1);
inline const engine::Flag needlesPoured = engine::use(2);
inline const engine::Flag leavesPoured = engine::use(3);
inline const engine::Flag dresserUnlocked = engine::use(8);
inline const engine::Flag urnTapFitted = engine::use(9);
inline const engine::Flag chartCaseUnlocked = engine::use(10);
inline const engine::Flag discOnStrongbox = engine::use(18);

inline const engine::Flag chestLidLifted = engine::pv(1);
inline const engine::Flag cosyLifted = engine::pv(2);
inline const engine::Flag urnTapTurned = engine::pv(3);

inline const engine::Flag innerCupboardOpen = engine::open(1);
inline const engine::Flag tiledCabinetOpen = engine::open(2);
inline const engine::Flag lacquerCabinetOpen = engine::open(3);
inline const engine::Flag caddyOpen = engine::open(4);
inline const engine::Flag scaleSet = engine::open(5);
inline const engine::Flag strongboxOpen = engine::open(8);

/// A free operation frees each object once.
inline const engine::Flag waybillFreed = engine::fr(4);
inline const engine::Flag scrollFreed = engine::fr(5);
inline const engine::Flag teaClothFreed = engine::fr(6);
inline const engine::Flag trayFreed = engine::fr(7);
inline const engine::Flag weighingSlipFreed = engine::fr(8);
inline const engine::Flag screwdriverFreed = engine::fr(9);
inline const engine::Flag makersCardFreed = engine::fr(10);

} // namespace tallowby::rooms::room03
