// The objects of room 14, the cinema's projection booth. The first three open an inspection panel.
#pragma once

#include "engine/script.hpp"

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

/// Circuit 1 to 4 of the fuse board has its fuse.
inline engine::Flag fuseIn(int circuit) {
    return engine::use(circuit);
}
/// Lamp 1 to 4 has been switched on.
inline engine::Flag lampLit(int lamp) {
    return engine::open(6 + lamp);
}
/// Socket 1 to 3 of the sign board has its valve.
inline engine::Flag valveIn(int socket) {
    return engine::use(6 + socket);
}
/// Word 1 to 4 of the sign board has been spelt, each only after the one before.
inline engine::Flag wordSpelt(int word) {
    return engine::open(20 + word);
}
/// The peep show has shown the scene of token 1 to 4.
inline engine::Flag tokenSpent(int token) {
    return engine::use(10 + token);
}

inline const engine::Flag ventUnscrewed = engine::use(5);
inline const engine::Flag drawerUnlocked = engine::use(6);
inline const engine::Flag exitUnlocked = engine::use(16);
inline const engine::Flag lockerUnlocked = engine::use(17);
inline const engine::Flag keyCabinetOpen = engine::open(1);
inline const engine::Flag safeOpen = engine::open(2);
inline const engine::Flag tokenCupboardOpen = engine::open(3);
inline const engine::Flag ventOpen = engine::open(5);
inline const engine::Flag exitOpen = engine::open(6);
inline const engine::Flag reelsOnSpindles = engine::open(14);
inline const engine::Flag amplifierOpen = engine::open(16);
inline const engine::Flag signSpelt = wordSpelt(4);
inline const engine::Flag lightBoxLit = engine::open(26);
inline const engine::Flag signChartSeen = engine::cl(1);
inline const engine::Flag reelNoticeSeen = engine::cl(2);
inline const engine::Flag lightBoxSeen = engine::cl(4);

} // namespace tallowby::rooms::room14
