// The classes of room 13's props as the content names them, here named for what they are.
#pragma once

namespace tallowby::rooms::room13 {

// The window wall.
inline constexpr char basketLid[] = "rt4_2858";
inline constexpr char nestingDoll[] = "iui87_2862";
inline constexpr char heartKeyOnPegs[] = "hjkjkbn_2893";
inline constexpr char iceOnDresser[] = "fwet_2921";
inline constexpr char skyDiscOnShelf[] = "y7789_2924";
inline constexpr char window[] = "uoi78_2552";
inline constexpr char heater[] = "cvdz_2958";
inline constexpr char heaterWiring[] = "dfgrtycopy_2959"; ///< Behind the heater's cover.
inline constexpr char door[] = "yinbm_2937";
inline constexpr char openDoor[] = "dr7t5uy_2970"; ///< The door as the last view shows it.

// The desk wall.
inline constexpr char lamp[] = "gsdy_2902";
inline constexpr char starBox[] = "vxcx_2932";
inline constexpr char trayOnShelf[] = "oui_2895";
inline constexpr char dusterOnBarrel[] = "tryrty_2755";
inline constexpr char dustySlate[] = "ty5_2759"; ///< Wiped, it shows the chest lock's code.
inline constexpr char dogPicture[] = "tret_2886";
inline constexpr char planetBox[] = "ry457_2881";
inline constexpr char redPlanetRod[] = "Symbol50copy_2799";
inline constexpr char ringedPlanetRod[] = "vcz_2801";
inline constexpr char bluePlanetRod[] = "zx_2802";
inline constexpr char starChart[] = "rty5_2761";
inline constexpr char fishStarPlace[] = "Symbol54copy_2762";
inline constexpr char diaryStarPlace[] = "Symbol55copy_2763";
inline constexpr char houseStarPlace[] = "Symbol57copy_2765";
inline constexpr char orreryStarPlace[] = "Symbol59copy2_2767";
inline constexpr char iceStarPlace[] = "Symbol60copy2_2769";

// The bed wall.
inline constexpr char pillow[] = "o080_2837";
inline constexpr char satchel[] = "uif_2913";
inline constexpr char cupboardDrawer[] = "jghjg_2899";
inline constexpr char cupboardDoor[] = "jghjgcopy3_2934";
inline constexpr char chestTray[] = "io78_2850";    ///< The open half of the toy chest.
inline constexpr char chestLid[] = "io78copy_2876"; ///< The locked half of the toy chest.
inline constexpr char mat[] = "hjk78copy2_2925";
inline constexpr char satchelLock[] = "puzzle11";
inline constexpr char chestLock[] = "puzzle12";

// What the panels hold.
inline constexpr char diary[] = "gdfgs_2595";
inline constexpr char atlas[] = "sobj6copy_2721";
inline constexpr char tinFish[] = "sdx_2725";
inline constexpr char hotCup[] = "xcvfdcopy_2730";
inline constexpr char toyHouse[] = "vcfd_2741";
inline constexpr char puzzleTray[] = "Symbol44copy2_2745";

} // namespace tallowby::rooms::room13
