// The objects of room 9, the chronometer maker's shop.
#pragma once

namespace tallowby::rooms::room09 {

enum Object {
    Matchboxes = 1,
    Book,
    Flask,
    Needle,
    Map,
    Magnet,
    SandClocks,
    Lens,
    Prism,
    DoorKey,
    Match,
    PenCase,
    CluePaper,
    Chart,
    Sand
};

} // namespace tallowby::rooms::room09
