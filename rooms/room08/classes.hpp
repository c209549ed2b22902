// The classes of room 8's props as the content names them, here named for what they are.
#pragma once

namespace tallowby::rooms::room08 {

// The locks, the cabinets and the instruments.
inline constexpr char cupboardNeedle[] = "_8o90_808989009080_3620"; ///< Frees the cupboard's second door.
inline constexpr char pot[] = "etyeuhdfytytuyrrt_3580";
inline constexpr char photoFrame[] = "jyirettritetyut_3667";
inline constexpr char photoFrameFromAfar[] = "jyirettritetyutcopy2_3477"; ///< As the main view shows it.
inline constexpr char cupboard[] = "YYTOTOYMGHKKcopy_3572";
inline constexpr char dialCabinet[] = "ytojglhglhkhkhlk_3615";
inline constexpr char dialCabinetLock[] = "cub_pw";
inline constexpr char leftShutterHandle[] = "iotdhjugjjtukhjk_3607";
inline constexpr char rightShutterHandle[] = "uyot756kgkkfjdj_3610";
inline constexpr char telescope[] = "gkjkhgjtiutkkdkkjgkhkcopy4_3695";
inline constexpr char magnetBox[] = "yutiytyjhgfkhglj_3596"; ///< Opened with the lodestone.
inline constexpr char orreryArm[] = "vbdfcopy6_3627";
inline constexpr char emblemDrawer[] = "uityuiiyuiyiytiyuicopy3_3629";
inline constexpr char emblemDrawerFace[] = "azedazf_3630";
inline constexpr char emblemLock[] = "draw_pass";
inline constexpr char numberDrawer[] = "uityuiiyuiyiytiyuicopy6_3662";
inline constexpr char numberDrawerFace[] = "number_face";
inline constexpr char numberLock[] = "drawnum";
inline constexpr char doorLock[] = "luipoioyioyuioyuoytiocopy2_3690";
inline constexpr char door[] = "luipoioyioyuioyuoytio_3679";

// What hides or holds a glass piece, and the quill.
inline constexpr char nebulaPicture[] = "ukyioiuotiyuiyuityu_3697";
inline constexpr char beaker[] = "ettyuirtyrcopy4_3699";
inline constexpr char leaningBook[] = "iouioioouiouio_3702";
inline constexpr char chair[] = "jfdhjhgjgjfgjgh_3704";
inline constexpr char sundial[] = "liuiouioiuouikukjk_3451";
inline constexpr char glassOnFloor[] = "bdfg_3465";
inline constexpr char quillOnDesk[] = "eyfryurhfgjfgjffg_3665";

// What the panels hold, and the charts' icons in the bar.
inline constexpr char almanac[] = "almanac";
inline constexpr char starCase[] = "star_case";
inline constexpr char cometCase[] = "comet_case";
inline constexpr char starChartFace[] = "YUOYOYIYUOTYOcopy2_3525"; ///< Marked with the star chart's stars.
inline constexpr char inkwell[] = "inkwell";
inline constexpr char clockwork[] = "clockwork";
inline constexpr char starIcon[] = "star_icon";
inline constexpr char cometIcon[] = "comet_icon";

} // namespace tallowby::rooms::room08
