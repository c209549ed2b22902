// The objects of room 5, the naturalist's study. The first five open an inspection panel.
#pragma once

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

} // namespace tallowby::rooms::room05
