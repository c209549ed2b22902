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
    TopReel,
    MiddleReel,
    BottomReel,
    Fuses,
    Tokens
};

} // namespace tallowby::rooms::room14
