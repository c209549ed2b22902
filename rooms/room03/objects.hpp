// The objects of room 3, the tea merchant's tasting room. The first eight open an inspection panel.
#pragma once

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

} // namespace tallowby::rooms::room03
