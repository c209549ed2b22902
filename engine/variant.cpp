/*
 * Builds the settings by which one engine runs different kinds of room. Helpers make lists of
 * arrow tests, the paging functions join them into a Paging, and the variant functions combine
 * that with names and a panel style. Results are returned by value, so a room can change its own
 * without touching another's. The order within a test list is part of its meaning, because a test
 * may change a record that a later one reads.
 */
#include "engine/variant.hpp"

namespace tallowby::engine {

namespace {

const PanelStyle zoom{.motion = PanelStyle::Zoom, .open = {615.2, 340.35}, .parked = {615.2, 1295.85}};

/// The recount of most bars: afterwards each record says whether its slot holds an object.
std::vector<ArrowTest> recordingRecount() {
    // With five objects, slot 5 sets record 1, then the fifth test finds slot 6 empty and clears
    // it again. With six, nothing after slot 5 clears it.
    return {{.slot = 6, .held = false, .record = 1, .recorded = false, .lights = false},
            {.slot = 5, .record = 1},
            {.slot = 11, .record = 2},
            {.slot = 16, .record = 3},
            {.slot = 6, .held = false, .record = 1, .recorded = true, .lights = false},
            {.slot = 11, .held = false, .record = 2, .recorded = true, .lights = false},
            {.slot = 16, .held = false, .record = 3, .recorded = true, .lights = false}};
}

/// Dims on pages 0 to 2 once the first slot of the next page is found empty where it was held.
std::vector<ArrowTest> dimmingOnceEmptied() {
    // Each test clears its record as it dims, so it cannot hold again until a lighting test has
    // set that record.
    return {{.page = 0, .slot = 6, .held = false, .record = 1, .recorded = true, .lights = false},
            {.page = 1, .slot = 11, .held = false, .record = 2, .recorded = true, .lights = false},
            {.page = 2, .slot = 16, .held = false, .record = 3, .recorded = true, .lights = false}};
}

// Takes the first list by value and appends to that copy. The tests of the second list run later
// and so override those of the first.
std::vector<ArrowTest> operator+(std::vector<ArrowTest> first, const std::vector<ArrowTest>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

} // namespace

Paging basicPaging() {
    // On page 0 with five objects, slot 5 sets record 1 and lights the arrow, then the appended
    // test finds slot 6 empty and undoes both. With six, the arrow stays lit.
    const std::vector<ArrowTest> lighting = {{.page = 0, .slot = 5, .record = 1, .recorded = false},
                                             {.page = 1, .slot = 11, .record = 2, .recorded = false},
                                             {.page = 2, .slot = 16, .record = 3, .recorded = false}};
    return {.compaction = lighting + dimmingOnceEmptied(), .recount = recordingRecount()};
}

Paging longBarPaging() {
    std::vector<ArrowTest> tests = {
        {.page = 0, .slot = 5}, {.page = 1, .slot = 11}, {.page = 2, .slot = 16}, {.page = 3, .slot = 21}};
    // Added last so that they win: 5 * page + 6 gives slots 6, 11, 16 and 21, and an empty one
    // dims the arrow even if the test above has just lit it.
    for (const int page : {0, 1, 2, 3})
        tests.push_back({.page = page, .slot = 5 * page + 6, .held = false, .lights = false});
    // No test here keeps a record, so the outcome rests on page and slots alone and one list can
    // serve both uses.
    return {.compaction = tests, .recount = tests, .steps = Paging::LightsAndRecounts};
}

Paging wallPaging() {
    std::vector<ArrowTest> compaction;
    for (const int record : {1, 2, 3}) {
        // Records 1, 2 and 3 give slots 6, 11 and 16. Of each pair at most one test holds, and
        // only when the slot differs from its record, so an unchanged slot leaves the arrow alone.
        const int slot = 5 * record + 1;
        compaction.push_back({.page = record - 1, .slot = slot, .record = record, .recorded = false});
        compaction.push_back(
            {.page = record - 1, .slot = slot, .held = false, .record = record, .recorded = true, .lights = false});
    }
    // The recount tests slot 6 both ways without asking the record, so record 1 comes out right
    // whatever it said before.
    return {.lastPage = 4,
            .compaction = compaction,
            .recount = {{.slot = 6, .held = false, .record = 1, .lights = false},
                        {.slot = 6, .record = 1},
                        {.slot = 11, .record = 2},
                        {.slot = 16, .record = 3},
                        {.slot = 11, .held = false, .record = 2, .recorded = true, .lights = false},
                        {.slot = 16, .held = false, .record = 3, .recorded = true, .lights = false}},
            .recountsOnLastPage = false};
}

Paging plainPaging(int firstLitBySlot) {
    // Asks for no page and leaves record 1 false as it dims. On page 0 the next test can therefore
    // still light the arrow in the same pass; elsewhere this one holds again on each pass until
    // the record is set.
    const std::vector<ArrowTest> lighting = {{.slot = 6, .record = 1, .recorded = false, .lights = false},
                                             {.page = 0, .slot = firstLitBySlot, .record = 1, .recorded = false},
                                             {.page = 1, .slot = 11, .record = 2, .recorded = false},
                                             {.page = 2, .slot = 16, .record = 3, .recorded = false}};
    return {.lastPage = 4,
            .compaction = lighting + dimmingOnceEmptied(),
            .recount = recordingRecount(),
            .recountsOnLastPage = false};
}

Variant withCompletion(Variant variant, const Completion& completion) {
    variant.completion = completion;
    return variant;
}

PanelStyle slidingAcross() {
    // All three points share y 326, so the panel moves level: in from x 1899, to rest at 564, and
    // out to -1037.
    return {.open = {564, 326}, .parked = {-1037, 326}, .entry = display::Point{1899, 326}};
}

Variant zoomingPanels() {
    return {.names = {.panelSuffix = "_mc"}, .panels = zoom};
}

Variant longBar() {
    // Naming the open point alone leaves the other panel defaults in force, so these panels still
    // slide and park at (-1037, 332).
    return {.names = {.look = ""}, .paging = longBarPaging(), .panels = {.open = {559.05, 345.15}}};
}

Variant turningWalls() {
    return {.names = {.bar = "inventorybox1",
                      .object = "obj",
                      .look = "",
                      .pickup = "stobj",
                      .taken = temp,
                      .back = "backbtn",
                      .nextBlocker = "nexthit",
                      .previousBlocker = "prevhit",
                      .panelBlocker = "stop_panel",
                      .sequenceBlocker = "stop_panel"},
            .startDelay = 200ms,
            .startLiftsBlockers = false,
            .backOn = display::Event::Click,
            .paging = wallPaging(),
            .miss = Miss::KeepsUnlit,
            .keepsSelectionAfterUse = true};
}

Variant plainObjects() {
    // The braces for taken make a new Family, so the flag for object 4 is "n4" here and not "th4".
    return {.names = {.bar = "inventory",
                      .object = "obj",
                      .look = "",
                      .pickup = "object",
                      .taken = {"n"},
                      .nextBlocker = "next_hit",
                      .previousBlocker = "prev_hit",
                      .panelSuffix = "_mc"},
            .startLiftsBlockers = false,
            .paging = plainPaging(5),
            .panels = zoom};
}

} // namespace tallowby::engine
