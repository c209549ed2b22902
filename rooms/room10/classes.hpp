// The classes of room 10's props as the content names them, here named for what they are.
#pragma once

namespace tallowby::rooms::room10 {

// The cabin.
inline constexpr char lensHolder[] = "mars_3194"; ///< In the case of planets.
// The porthole template draws the porthole with the first class on its own close-up, with the second elsewhere.
inline constexpr char portholeNear[] = "pouuyr_3198";
inline constexpr char portholeFar[] = "win_3117";
inline constexpr char sack[] = "sackbag_3114";
inline constexpr char wardrobeDoor[] = "bhjjkl_3208"; ///< As the wardrobe's close-up shows it.
inline constexpr char wardrobe[] = "cup3copy_3120";
inline constexpr char door[] = "dooranimation_3214";
inline constexpr char safe[] = "Safe";
inline constexpr char seaChest[] = "SeaChest";
inline constexpr char flagLocker[] = "cup1copy_3122";
inline constexpr char stampLocker[] = "Symbol2copy28_3111";

// What the panels hold.
inline constexpr char atlas[] = "UYIYUKHJKGFHKHJKKcopy_3177";
inline constexpr char coat[] = "coat_3181";
inline constexpr char purse[] = "purse_3184";
inline constexpr char chart[] = "YUOYOYIYUOTYO_3187";
inline constexpr char meteorite[] = "astgcgh_3189";

// The locks.
inline constexpr char safeLock[] = "sol1i";
inline constexpr char chestLock[] = "sol2i";
inline constexpr char flagLock[] = "sol3i";
inline constexpr char stampLock[] = "sol4i";
inline constexpr char planetCase[] = "sol5i"; ///< The tiles of planets to be put in order.
inline constexpr char wheelLock[] = "sol6i";  ///< The door's wheel, the class that the wheel template is given.

} // namespace tallowby::rooms::room10
