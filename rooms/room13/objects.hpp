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

inline const engine::Flag dogPictureOpen = d(1);
inline const engine::Flag drawerOpen = d(2);
inline const engine::Flag cupboardOpen = d(3);
inline const engine::Flag lampOn = d(4);
inline const engine::Flag satchelUnlocked = d(5);
inline const engine::Flag satchelOpen = d(6);
inline const engine::Flag dollOpen = d(7);
inline const engine::Flag diaryOpen = d(8);
inline const engine::Flag atlasOpen = d(10);
inline const engine::Flag fishWoundUp = d(13);
inline const engine::Flag matRolledUp = d(14);
inline const engine::Flag basketOpen = d(15);
inline const engine::Flag pillowOpen = d(16);
inline const engine::Flag dustWiped = d(17);
inline const engine::Flag chestUnlocked = d(18);
inline const engine::Flag windowOpen = d(19);
inline const engine::Flag skyDiscOnTray = d(20);
inline const engine::Flag crescentOnTray = d(21);
inline const engine::Flag houseOpen = d(22);
inline const engine::Flag starBoxOpen = d(31);
inline const engine::Flag iceInCup = d(34);
inline const engine::Flag iceMelted = d(35);
inline const engine::Flag doorOpen = d(37);
inline const engine::Flag heaterOpen = b(6);

// The heater's wiring, stage by stage: each holds from the moment its stage is shown.
inline const engine::Flag wireCoverOff = d(33); ///< The burnt wire shows.
inline const engine::Flag burntWireOut = d(38);
inline const engine::Flag wireFitted = b(19);
inline const engine::Flag wireWound = d(32);
inline const engine::Flag heaterOn = d(39);
inline const engine::Flag ovenOpen = d(36);

// The planets' places count from 1 to 3, the stars' from 1 to 5.
inline engine::Flag planetUsed(int place) {
    return b(10 + place);
}
inline engine::Flag starUsed(int place) {
    return b(13 + place);
}
inline engine::Flag planetInPlace(int place) {
    return d(22 + place);
}
inline engine::Flag starInPlace(int place) {
    return d(25 + place);
}

inline engine::Condition allPlanetsPlaced() {
    return engine::Condition(planetInPlace(1)) && planetInPlace(2) && planetInPlace(3);
}

inline engine::Condition allStarsPlaced() {
    return engine::Condition(starInPlace(1)) && starInPlace(2) && starInPlace(3) && starInPlace(4) &&
           starInPlace(5);
}

} // namespace tallowby::rooms::room13
