// The objects of room 7, the archaeologist's dig hut. The casket, the rubbing and the postcard open a panel.
#pragma once

namespace tallowby::rooms::room07 {

enum Object { Shears = 1, SunDisc, Bulb, Scarab, Casket, Rubbing, AnkhKey, DoorKey, Postcard };

} // namespace tallowby::rooms::room07
