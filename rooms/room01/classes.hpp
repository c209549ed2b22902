// The classes of room 1's props as the content names them, here named for what they are. Each prop of a wall is
// drawn once, for the wall and its close-ups alike, and takes input only in its own close-up.
#pragma once

namespace tallowby::rooms::room01 {

// The salon's cupboard and chest of drawers, numbered as their doors and drawers are. The others hold nothing.
inline constexpr char cupboardDoor1[] = "Symbol116copy_687";
inline constexpr char cupboardDoor2[] = "Symbol118copy_690";
inline constexpr char cupboardDoor4[] = "Symbol121copy_693";
inline constexpr char cupboardDoor5[] = "Symbol120copy_692";
inline constexpr char chestDrawer1[] = "Symbol122_742";
inline constexpr char chestDrawer2[] = "Symbol125_745";
inline constexpr char chestDrawer3[] = "Symbol126_746";

// The bedroom cabinet's compartments, by the suit of the key that opens each.
inline constexpr char spadeCompartment[] = "Symbol139copy_733";
inline constexpr char heartCompartment[] = "Symbol140copy_734";
inline constexpr char diamondCompartment[] = "Symbol141copy_735";
inline constexpr char clubCompartment[] = "Symbol142copy_736";

// What else hides something.
inline constexpr char airConditioner[] = "ghjgjcopy4_695";
inline constexpr char mirrorGlass[] = "gsdgscopy3_720"; ///< The middle of the mirror, which the ruby lies behind.
inline constexpr char cutsDialDrawer[] = "ghnjfgcopy5_756"; ///< The left bedside table's drawer.
inline constexpr char wirelessGrille[] = "gbhfvc_727";
inline constexpr char casePanel[] = "ryrtu_592"; ///< The case seen close, with its power button.
inline constexpr char caseLid[] = "dfadsfdfdf_593";

// The puzzles.
inline constexpr char salonClock[] = "clockFun";
inline constexpr char gemLaser[] = "puzzle1"; ///< Its screen and its three buttons.

// The exit: the doorway, and the leaf that swings in it.
inline constexpr char exitDoorway[] = "Symbol98copy_525";
inline constexpr char exitLeaf[] = "FGFDGGFDGcopy_527";

} // namespace tallowby::rooms::room01
