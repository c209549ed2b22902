// The ways in which rooms run the one engine differently. The defaults are the engine's basic form: a bar of six
// pages of "stobj" objects, pickups "thing" and targets "hitstobj", panels that slide in and out from the left.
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

/// From the exit's last frame to the room-completed screen, which follows the completion operation by 500 ms.
struct Completion {
    Time beforeScore = 0ms;
    bool savesFirst = true; ///< Whether `incFunc` comes before `scoreFunc`, or after it.
    bool interstitial = false;
    bool hidesBack = false;
    Time afterScore = 300ms; ///< Until the completion operation.
    bool stopsClock = true;
};

/// The exit waits 300 ms, then saves, scores and completes at once.
inline const Completion afterAPause{.beforeScore = 300ms, .afterScore = 0ms};
/// Scored before it is saved, with an interstitial, the back button hidden and the clock left to the score.
inline const Completion scoredWithAnAd{
    .savesFirst = false, .interstitial = true, .hidesBack = true, .stopsClock = false};
/// Scored before it is saved, with an interstitial, and completed 400 ms later.
inline const Completion scoredWithAnAdLater{.savesFirst = false, .interstitial = true, .afterScore = 400ms};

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
    /// A used object stays selected, unlit, even once it is freed; it can be of no more use.
    bool keepsSelectionAfterUse = false;
    display::Glow objectGlow{.blur = 5, .strength = 4, .quality = 4};
    display::Glow slotGlow{.blur = 7, .strength = 5, .quality = 5};
    Completion completion;
};

/// The variant, ending as the completion says.
Variant withCompletion(Variant variant, const Completion& completion);

/// Panels that come in from the right and leave to the left.
PanelStyle slidingAcross();

/// Panels that zoom in from nothing, and whose names end in "_mc".
Variant zoomingPanels();
/// Objects that are their own looks, a bar whose next arrow follows the next page's first slot alone, and panels
/// that open a little off the middle.
Variant longBar();
/// Walls turned with side arrows: its own names, a start 200 ms after the main view, back on a click, four pages,
/// and a wrong object that stays selected, unlit, as does a used one.
Variant turningWalls();
/// Plain objects that are their own looks, pickups "object", four pages and zooming panels; rooms of this kind
/// rename further parts.
Variant plainObjects();

} // namespace tallowby::engine
