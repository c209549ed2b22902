// The classes of room 2's props as the content names them, here named for what they are.
#pragma once

namespace tallowby::rooms::room02 {

// About the signal box.
inline constexpr char deskLid[] = "Symbol3_324";
inline constexpr char lockerBank[] = "dfgf_268";       ///< The four lockers together.
inline constexpr char trainsLocker[] = "Symbol35_227"; ///< Upper left, behind the trains' dials. Room 3 has it too.
inline constexpr char socketLocker[] = "dgcf_306";     ///< Upper right, with the square socket. Room 5 has it too.
inline constexpr char sidingsLocker[] = "Symbol5_291"; ///< Lower left, behind the wagons' sidings.
inline constexpr char diagramLocker[] = "df_269";      ///< Lower right, behind the track diagram.
inline constexpr char icedPane[] = "Symbol7copy3_311";
inline constexpr char signalRepeater[] = "vbbvb_329";
inline constexpr char tabletMachine[] = "Symbol9copy_340";
inline constexpr char exitDoor[] = "Symbol10_344";

// What the panels and the bar show.
inline constexpr char cratePanel[] = "dytfiu_411"; ///< The panel itself, on which the crowbar is used.
inline constexpr char crateInPanel[] = "_3eq2wt_338";
inline constexpr char crateInBar[] = "rytrfu_378";
inline constexpr char shuntingOrderInPanel[] = "se6ry_416";
inline constexpr char trackPlanInPanel[] = "xsacfds_419";
inline constexpr char mittenPanel[] = "dfytj_421";
inline constexpr char casePanel[] = "fguhgtl_422"; ///< The panel itself, on which the cutters are used.
inline constexpr char dispatchCaseInPanel[] = "vcbvbbbncopy_423";

// The locks.
inline constexpr char trainDials[] = "sol1";
inline constexpr char trackDiagram[] = "sol2";
inline constexpr char wagonSidings[] = "sol3";
inline constexpr char repeaterSwitches[] = "sol4";

} // namespace tallowby::rooms::room02
