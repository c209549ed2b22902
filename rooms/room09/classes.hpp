// The classes of room 9's props as the content names them, here named for what they are.
#pragma once

namespace tallowby::rooms::room09 {

// The shop.
inline constexpr char candle[] = "candle_3276";
inline constexpr char emblemCupboard[] = "cupboarddoor_3251";
inline constexpr char islandCupboard[] = "ghrth_3410";
inline constexpr char wallClock[] = "wallclck_3279";
inline constexpr char magneticClock[] = "ghrtyg_3262";
inline constexpr char tableClockFromAfar[] = "MNJK_3282"; ///< As the shop and the table clock's close-up show it.
inline constexpr char tableClock[] = "sandclckround_3391";
inline constexpr char rayFrame[] = "yhty4y_3284";
inline constexpr char mirrorInRayFrame[] = "jryyuryr_3286";
inline constexpr char mirror[] = "bookm_3412";
inline constexpr char keyhole[] = "cvnm_3420";
inline constexpr char exitDoor[] = "dooranimation_3416";

// What the panels hold.
inline constexpr char matchboxes[] = "gdg_3345";
inline constexpr char book[] = "rtyert_3352";
inline constexpr char penCase[] = "jythj_3356";
inline constexpr char cluePaper[] = "sffsf_3360";
inline constexpr char flask[] = "erfger_3363";
inline constexpr char chart[] = "ffgf_3367";
inline constexpr char chartFirstRose[] = "KIOL_3311";
inline constexpr char chartSecondRose[] = "uikkuk_3370";
inline constexpr char map[] = "bfdgr_3373";
inline constexpr char sandClocks[] = "gferf_3376";

// The locks.
inline constexpr char islandCupboardLock[] = "puzzleb1";
inline constexpr char emblemCupboardLock[] = "puzzleb2";
inline constexpr char wallClockHands[] = "clockpuzzle";
inline constexpr char magneticClockHand[] = "magclock";

} // namespace tallowby::rooms::room09
