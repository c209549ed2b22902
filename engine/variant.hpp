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

/// One test of the next page arrow. Each test that holds sets the arrow, so of a list the last that holds decides.
struct ArrowTest {
    std::optional<int> page; ///< The page on show that the test asks for; any, if none.
    int slot = 0;            ///< From 1.
    bool held = true;        ///< Whether it asks for that slot to hold an object, or to be empty.
    /// 1 to 3: the test keeps the record of whether slot 6, 11 or 16 holds an object, and sets it to whether it
    /// lights.
    int record = 0;
    std::optional<bool> recorded; ///< What the record must say for the test to hold.
    bool lights = true;           ///< Otherwise it dims the arrow to 0.5. Either way its blocker follows.
};

/// How the page arrows are lit: the tests, and the order of a page step's parts. Pages count from 0.
struct Paging {
    /// A page step first recounts (`recount`), then sets both arrows by the page as the tables of the basic bar
    /// say, then lays the slots out; or, with `LightsAndRecounts`, lays them out, lights the previous arrow (dims
    /// it on arriving at page 0) and recounts.
    enum Steps { ByPage, LightsAndRecounts };

    int lastPage = 5;
    std::optional<double> startShade = 0.58; ///< Of both arrows, then blocked; with none they stay as drawn.
    std::vector<ArrowTest> compaction; ///< Run by each pass of a compaction that finds a gap below the last slot.
    std::vector<ArrowTest> recount;    ///< Run by each page step.
    Steps steps = ByPage;
    bool recountsOnLastPage = true; ///< Whether a step forward from the last page still recounts.
};

/// The bar of the basic engine.
Paging basicPaging();
/// Its next arrow is lit by the first slot of the following page alone, on pages 0 to 3.
Paging longBarPaging();
/// Four pages, tested by the first slot of the next page while on pages 0 to 2.
Paging wallPaging();
/// Four pages, with records that a compaction dims as long as the sixth slot is held unrecorded. The next arrow is
/// first lit by the slot given.
Paging plainPaging(int firstLitBySlot);

struct PanelStyle {
    /// A sliding panel's close steps run as it starts to leave; a zooming one's when it has gone.
    enum Motion { Slide, Zoom };

    Motion motion = Slide;
    display::Point open{540, 332};
    display::Point parked{-1037, 332};
    std::optional<display::Point> entry; ///< Where a slide starts, if not from where the panel stands.
    display::Event closeOn = display::Event::Click;
    bool coversOptions = true;
    bool keepsSelection = false;    ///< An object selected while the panel was open stays selected...
    bool keepsPanelObjects = false; ///< ...even an object that has a panel of its own.
    bool keepsObjectGlow = false;   ///< That object keeps its glow, though its slot does not.
};

/// What a tap on a target does to a selection that no rule accepts.
enum class Miss { Deselects, KeepsUnlit, Keeps };

struct Variant {
    Names names;
    std::optional<Time> startDelay = 10ms; ///< From each showing of the main view; with none, as it is shown.
    bool startLiftsBlockers = true;        ///< Whether each return to the main view ends what props have blocked.
    display::Event backOn = display::Event::Down;
    Paging paging = basicPaging();
    PanelStyle panels;
    Miss miss = Miss::Deselects;
    bool keepsSelectionAfterUse =
        false; ///< Only its glow goes, even once the object is freed: it is of no more use.
    display::Glow objectGlow{.blur = 5, .strength = 4, .quality = 4};
    display::Glow slotGlow{.blur = 7, .strength = 5, .quality = 5};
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
