// The objects of room 7, the archaeologist's dig hut. The casket, the rubbing and the postcard open a panel.
#pragma once

#include "engine/script.hpp"

namespace tallowby::rooms::room07 {

enum Object { Shears = 1, SunDisc, Bulb, Scarab, Casket, Rubbing, AnkhKey, DoorKey, Postcard };

/// The chest's four drawers: the step lock, the sun disc in the wing lock, the scarab in its socket, the pot lock.
inline const engine::Flag stepLockOpen = engine::open(1);
inline const engine::Flag sunDiscFitted = engine::use(2);
inline const engine::Flag scarabFitted = engine::use(6);
inline const engine::Flag potLockOpen = engine::open(3);

inline const engine::Flag cotCut = engine::use(1);
inline const engine::Flag bulbFitted = engine::use(3);
inline const engine::Flag boxOpen = engine::open(2);
inline const engine::Flag trunkOpen = engine::open(4);
inline const engine::Flag casketUnlocked = engine::use(8);
inline const engine::Flag doorUnlocked = engine::use(9);

inline const engine::Flag rubbingFreed = engine::fr(2);
inline const engine::Flag postcardFreed = engine::fr(4);

inline constexpr engine::Family gap{"gap"};
inline const engine::Flag steleSeen = gap(1);
inline const engine::Flag lampLit = gap(2);
inline const engine::Flag rubbingUnfolded = gap(7);
inline const engine::Flag casketOpen = gap(8);

/// Pots 1 to 4, seen in turn from their close-ups.
inline engine::Flag potSeen(int pot) {
    return gap(2 + pot);
}

} // namespace tallowby::rooms::room07
