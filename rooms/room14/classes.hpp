// The classes of room 14's props as the content names them, here named for what they are. Where a template of the
// content draws a prop in two ways, it is given both classes and picks one by the view.
#pragma once

namespace tallowby::rooms::room14 {

// The main wall's pendant lamps, from left to right: the main view hands each lamp template its class.
inline constexpr char lamp1[] = "Symbol4copy24_2404";
inline constexpr char lamp2[] = "re6r4fy_2406";
inline constexpr char lamp3[] = "dyftr_2407";
inline constexpr char lamp4[] = "df7uytuj_2408";

// The booth.
inline constexpr char vent[] = "Symbol13copy10_2421";
inline constexpr char drawer[] = "Symbol1copy61_2392";
inline constexpr char keyCabinet[] = "Symbol1copy62_2388";
inline constexpr char safe[] = "Symbol1copy5_2503";
inline constexpr char signBoard[] = "Symbol4copy25_2536";         ///< The sign-board template, on its close-up.
inline constexpr char signBoardFromAfar[] = "Symbol4copy23_2429"; ///< The sign-board template, elsewhere.
inline constexpr char peepShow[] = "Symbol7copy17_2543";          ///< The peep-show template, on its close-up.
inline constexpr char peepShowFromAfar[] = "Symbol7copy14_2414";  ///< The peep-show template, elsewhere.
inline constexpr char amplifier[] = "Symbol15copy3_2534";         ///< The amplifier template, open on its close-up.
inline constexpr char amplifierFromAfar[] = "Symbol10copy6_2419"; ///< The amplifier template, elsewhere.
inline constexpr char exitDoor[] = "Symbol12copy6_2437";          ///< The exit-door template, on the main view.
inline constexpr char exitDoorNear[] = "d6yfrt_2546";             ///< The exit-door template, on its close-up.

// The store on the second wall.
inline constexpr char locker[] = "Symbol6copy19_2507";     ///< The locker template, on the second wall.
inline constexpr char lockerInCloseUp[] = "rt7ut6yu_2527"; ///< The locker template, elsewhere.
inline constexpr char rewinder[] = "Symbol27copy3_2516";
inline constexpr char tokenCupboard[] = "Symbol1copy65_2397";

// What the panels hold.
inline constexpr char programme[] = "zrswxcopy_2500";
inline constexpr char ticketWallet[] = "zrswx_2498";
inline constexpr char filmCan[] = "Symbol14copy4_2494";

// The puzzles.
inline constexpr char keyCabinetLock[] = "puzz1";
inline constexpr char safeLock[] = "puzz2";
inline constexpr char tokenCupboardLock[] = "puzz3";
inline constexpr char spindles[] = "puzz4"; ///< The rewinder's, for the three reels.
inline constexpr char amplifierLock[] = "puzz5";
inline constexpr char signTiles[] = "puzz6";
inline constexpr char lightBoxLock[] = "puzz7";

} // namespace tallowby::rooms::room14
