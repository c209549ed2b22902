// The objects of room 14, the cinema's projection booth. The first three open an inspection panel.
#pragma once

namespace tallowby::rooms::room14 {

enum Object {
    Programme = 1,
    TicketWallet,
    FilmCan,
    DrawerKey,
    ExitKey,
    Screwdriver,
    LockerKey,
    LockerValve,
    AmplifierValve,
    CannedValve,
    RedReel,
    BlueReel,
    GoldReel,
    Fuses,
    Tokens
};

} // namespace tallowby::rooms::room14
