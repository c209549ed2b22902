// The classes of room 11's props as the content names them, here named for what they are.
#pragma once

namespace tallowby::rooms::room11 {

// The schoolroom.
inline constexpr char candle1[] = "bnbh_3820";
inline constexpr char candle2[] = "hh_3821";
inline constexpr char candle3[] = "uyty_3822";
inline constexpr char lessonBoard[] = "colorballs_3733";
inline constexpr char globeFromAfar[] = "clue_3712";
// The teacher's two drawers and the cupboard's drawer as the main view shows them, and then in their close-ups.
inline constexpr char firstDrawerFromAfar[] = "cupdoor4_3726";
inline constexpr char secondDrawerFromAfar[] = "door5_3728";
inline constexpr char colourDrawerFromAfar[] = "cupdoor3_3717";
inline constexpr char firstDrawer[] = "cxvcxv_3811";
inline constexpr char secondDrawer[] = "xcxzc_3813";
inline constexpr char colourDrawer[] = "vbnvn_3817";
inline constexpr char door[] = "cvbb_3828";
inline constexpr char wayOut[] = "vvfg_3840";

// The panels, and what they hold.
inline constexpr char pencilTin[] = "htrfyhcopy2_3776";
inline constexpr char timetable[] = "vcb_3780";
inline constexpr char cone[] = "cxvcbv_3784";
inline constexpr char flask[] = "ghuhkgj_3788";
inline constexpr char pointer[] = "xcv_3792";
inline constexpr char tuckBox[] = "vbvcb_3795";
inline constexpr char tuckBoxInside[] = "gbhfjghjfh_3796";
inline constexpr char map[] = "cvfgft_3800";
inline constexpr char pocketGlobe[] = "vnbhjkh_3804";

// The puzzles.
inline constexpr char wallClockHands[] = "clockpuzzle1";
// The cupboard's dials: the content writes their classes as rotatepuz{n}.
inline constexpr char cupboardDial1[] = "rotatepuz1";
inline constexpr char cupboardDial2[] = "rotatepuz2";
inline constexpr char cupboardDial3[] = "rotatepuz3";
inline constexpr char globeLock[] = "puzzles2";
inline constexpr char digitLock[] = "puzzles3"; ///< Opens the teacher's second drawer.

} // namespace tallowby::rooms::room11
