// The classes of room 4's props as the content names them, here named for what they are.
#pragma once

namespace tallowby::rooms::room04 {

// About the booth.
inline constexpr char deskDrawer[] = "Symbol4copy8_2093";
inline constexpr char steelCabinet[] = "Symbol5copy6_2085";
inline constexpr char upperCabinetDoor[] = "Symbol6copy6_2086";
inline constexpr char lowerCabinetDoor[] = "Symbol6copy_2091";
inline constexpr char lowerCabinetLock[] = "Symbol14copy2_2206";
inline constexpr char sparesDoor[] = "yu_2107";
inline constexpr char toolbox[] = "nbvbhxcfcopy_2119";
inline constexpr char transmitterSwitch[] = "Symbol10copy2_2103";
inline constexpr char tapeDeck[] = "Symbol12copy_2127";
inline constexpr char televisionSet[] = "Symbol22copy_2213";
inline constexpr char exitDoor[] = "Symbol1copy25_2073";

// The caption scanner: the copy in its own close-up has the tiles, the one elsewhere only their picture.
inline constexpr char scannerLight[] = "Symbol8copy_2209";
inline constexpr char scannerLightAfar[] = "Symbol8copy3_2080";
inline constexpr char testPictureCover[] = "Symbol2copy14_2208"; ///< Over the tiles once they are solved.
inline constexpr char testPictureAfar[] = "fgtufiu_2069";

// What the panels show.
inline constexpr char weatherCardInPanel[] = "aedcopy3_2185";
inline constexpr char testCardInPanel[] = "aed_2188";
inline constexpr char programmeCardInPanel[] = "aedcopy4_2191";
inline constexpr char cassetteInPanel[] = "_hjk_2194";

// The locks.
inline constexpr char weatherLock[] = "sollu1"; ///< The upper cabinet's.
inline constexpr char scannerTiles[] = "sollu2";
inline constexpr char programmeLock[] = "sollu3"; ///< The box of spares'.
inline constexpr char tuner[] = "sollu4";         ///< The television's.
inline constexpr char harbourLock[] = "sollu5";   ///< The toolbox's.
inline constexpr char nightLock[] = "sollu6";     ///< The door's.

} // namespace tallowby::rooms::room04
