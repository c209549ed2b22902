// The objects and flags of room 13, the attic bedroom.
#pragma once

#include "engine/script.hpp"

namespace tallowby::rooms::room13 {

/// Each object fits one target, which goes by the object's own number. There is no object 23.
enum Object {
    Scissors = 1,
    RedPlanet,
    RingedPlanet,
    BluePlanet,
    OrreryStar,
    Atlas,
    WindowHandle,
    HeartKey,
    Diary,
    DiaryStar,
    Duster,
    ToyHouse,
    HouseStar,
    Wire,
    Screwdriver,
    HotCup,
    Ice,
    IceStar,
    SkyDisc,
    Crescent,
    PuzzleTray,
    Medallion,
    Winder = 24,
    TinFish,
    FishStar,
    DoorKey
};

inline constexpr engine::Family d{"d"}; ///< The state of a prop or lock.
inline constexpr engine::Family b{"b"}; ///< A use rule has been carried out.

inline engine::Condition allPlanetsPlaced() {
    return engine::Condition(d(23)) && d(24) && d(25);
}

inline engine::Condition allStarsPlaced() {
    return engine::Condition(d(26)) && d(27) && d(28) && d(29) && d(30);
}

} // namespace tallowby::rooms::room13
