// The classes of room 3's props as the content names them, here named for what they are. Some props are of one
// class in their own close-up and of another wherever else they are seen ("afar").
#pragma once

namespace tallowby::rooms::room03 {

// The props that a template in the content picks from a list by the view, in the list's order.
// The tea-chest template: the chest from afar, and in its close-up.
inline constexpr char teaChestAfar[] = "_6ryrt7_60";
inline constexpr char teaChest[] = "Symbol2copy9_233";
// The dresser-cupboard template: from afar, at its keyhole, and in the dresser's close-up.
inline constexpr char dresserCupboardAfar[] = "sdty_68";
inline constexpr char dresserCupboardAtKeyhole[] = "rt7ut_234";
inline constexpr char dresserCupboard[] = "Symbol2copy10_235";
// The strongbox template: its door from afar, and in its close-up.
inline constexpr char strongboxDoorAfar[] = "gf7utfiu_129";
inline constexpr char strongboxDoor[] = "Symbol8copy2_238";
// The tiled-cabinet template: from afar, and in its close-up.
inline constexpr char tiledCabinetAfar[] = "Symbol3copy4_94";
inline constexpr char tiledCabinet[] = "Symbol3copy6_243";

// The other props of the room.
inline constexpr char teaCosy[] = "Symbol5copy4_79";       ///< On the window sill, over the urn's tap.
inline constexpr char grille[] = "Symbol3copy5_64";        ///< Screwed over the waybill.
inline constexpr char grilleScrew[] = "Symbol4copy5_65";   ///< Each of the grille's four.
inline constexpr char innerCupboard[] = "Symbol6copy4_70"; ///< On the dresser cupboard's lower shelf.
inline constexpr char teaUrn[] = "Symbol10copy_90";
inline constexpr char chartCase[] = "Symbol7copy4_82";
inline constexpr char lacquerCabinet[] = "Symbol25copy_101";
inline constexpr char medallion[] = "Symbol17copy_102"; ///< In the lacquer cabinet's door; takes the inlays.
inline constexpr char exitDoor[] = "vbnfzdtsrZFGn_56";

// What the panels and the bar show.
inline constexpr char toolRollInPanel[] = "fdtgsfg_209";
inline constexpr char toolRollInBar[] = "drfyfruj_179";
inline constexpr char makersCardInPanel[] = "aed_212";
inline constexpr char scrollInPanel[] = "aedcopy_215";
inline constexpr char teaClothInPanel[] = "aedcopy2_218";
inline constexpr char trayPanel[] = "fguhgtl_220"; ///< The panel itself, whose dishes take the samples.
inline constexpr char caddyInPanel[] = "Symbol35_227";
inline constexpr char weighingSlipInPanel[] = "aedcopy2_165";

// The locks.
inline constexpr char clipperLock[] = "soll1";  ///< The inner cupboard's.
inline constexpr char teapotTiles[] = "soll2";  ///< On the tiled cabinet.
inline constexpr char cupLock[] = "soll3";      ///< The lacquer cabinet's.
inline constexpr char blendingLock[] = "soll4"; ///< The caddy's, in the blending chest.
inline constexpr char doorScale[] = "soll5";
inline constexpr char strongboxStuds[] = "soll6";

} // namespace tallowby::rooms::room03
