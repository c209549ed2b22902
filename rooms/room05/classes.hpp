// The classes of room 5's props as the content names them, here named for what they are.
#pragma once

namespace tallowby::rooms::room05 {

// About the study.
inline constexpr char fishTank[] = "Symbol12copy3_1974";
inline constexpr char cupboardsUpClose[] = "Symbol4copy13_1967"; ///< Second of the cupboards template's classes.
inline constexpr char cupboardsPicture[] = "CupboardsPicture";   ///< First of the cupboards template's classes.
inline constexpr char leftCupboard[] = "Symbol5copy7_1970";
inline constexpr char rightCupboard[] = "dgcf_306"; ///< Room 2's socket locker.
inline constexpr char fernPot[] = "Symbol20copy3_1997";
inline constexpr char deskDrawer[] = "Symbol10copy3_1956";
inline constexpr char tilePicture[] = "Symbol12copy2_1961"; ///< Over the niche that holds the jar.
inline constexpr char collectorsChest[] = "Symbol9copy4_1950";
inline constexpr char chestLid[] = "Symbol10copy_1951";
inline constexpr char studyDoor[] = "Symbol2copy19_1959";

// What the panels show.
inline constexpr char postcardInPanel[] = "aedcopy5_2052";
inline constexpr char fieldNoteInPanel[] = "zcvzcv_1954";
inline constexpr char jarPanel[] = "steeujhcopy2_2055"; ///< The panel itself, on which the knife is used.
inline constexpr char jarInPanel[] = "fjtycopy_2056";
inline constexpr char walletInPanel[] = "r7ucopy_2061";
inline constexpr char ticketInPanel[] = "zcvzcvcopy_2035";

// The locks.
inline constexpr char kingfisherTiles[] = "so1"; ///< The tile picture's.
inline constexpr char cupboardLock[] = "so2";    ///< The right-hand cupboard's.
inline constexpr char chestLock[] = "so3";

} // namespace tallowby::rooms::room05
