// The ways in which rooms run the one engine differently. The defaults are the basic form of rooms 2 to 5, and of
// rooms 14 and 15 but for their panels.
#pragma once

#include "engine/script.hpp"

namespace tallowby::engine {

/// What the content calls things. A numbered instance is its prefix and its number.
struct Names {
    std::string bar = "storagedevice";
    std::string object = "stobj";
    std::string look =
        "obj"; ///< The clip in an object whose frame is its look; empty where that is the object itself.
    std::string pickup = "thing";
    std::string target = "hitstobj";
    Family taken = th;
    std::string back = "back_btn";
    std::string nextBlocker = "nhit";
    std::string previousBlocker = "phit";
    std::string panelBlocker = "panel_stop_mc";
    std::string sequenceBlocker = "stop_mc"; ///< May be the same instance as the panel blocker.
    std::string panelSuffix;                 ///< Follows "panel" and the number.
};

/// Pages count from 0. The next arrow is lit when the page after the one on show holds an object.
struct Paging {
    int lastPage = 5;
    int lastRetestedPage = 2;   ///< On later pages, taking or freeing an object leaves the arrow as it is.
    double dimOnArrival = 0.58; ///< The next arrow's alpha on stepping forward to an empty-ended page 2 or 3.
};

struct PanelStyle {
    /// A sliding panel's close steps run as it starts to leave; a zooming one's when it has gone.
    enum Motion { Slide, Zoom };

    Motion motion = Slide;
    display::Point open{540, 332};
    display::Point parked{-1037, 332};
    std::optional<display::Point> entry; ///< Where a slide starts, if not from where the panel stands.
    display::Event closeOn = display::Event::Click;
    bool coversOptions = true;
    bool keepsSelection = false;  ///< An object selected while the panel was open stays selected.
    bool keepsObjectGlow = false; ///< That object keeps its glow, though its slot does not.
};

/// What a tap on a target does to a selection that no rule accepts.
enum class Miss { Deselects, KeepsUnlit, Keeps };

struct Variant {
    Names names;
    Time startDelay = 10ms;
    bool startLiftsBlockers = true; ///< Whether each return to the main view ends what props have blocked.
    display::Event backOn = display::Event::Down;
    Paging paging;
    PanelStyle panels;
    Miss miss = Miss::Deselects;
    display::Glow objectGlow{5, 4};
    display::Glow slotGlow{7, 5};
};

/// Panels that come in from the right and leave to the left, as in rooms 13 to 15.
PanelStyle slidingAcross();

/// Rooms 10 and 12.
Variant zoomingPanels();
/// Rooms 6 and 7.
Variant longBar();
/// Rooms 1 and 13.
Variant turningWalls();
/// What rooms 8, 9 and 11 have in common.
Variant plainObjects();

} // namespace tallowby::engine
