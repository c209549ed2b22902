#include "engine/variant.hpp"

namespace tallowby::engine {

namespace {

const PanelStyle zoom{.motion = PanelStyle::Zoom, .open = {615.2, 340.35}, .parked = {615.2, 1295.85}};

} // namespace

PanelStyle slidingAcross() {
    return {.open = {564, 326}, .parked = {-1037, 326}, .entry = display::Point{1899, 326}};
}

Variant zoomingPanels() {
    return {.names = {.panelSuffix = "_mc"}, .panels = zoom};
}

Variant longBar() {
    return {.names = {.look = ""},
            .paging = {.lastRetestedPage = 3, .dimOnArrival = 0.5},
            .panels = {.open = {559.05, 345.15}}};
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
            .paging = {.lastPage = 4},
            .miss = Miss::KeepsUnlit};
}

Variant plainObjects() {
    return {.names = {.bar = "inventory",
                      .object = "obj",
                      .look = "",
                      .pickup = "object",
                      .taken = {"n"},
                      .nextBlocker = "next_hit",
                      .previousBlocker = "prev_hit",
                      .panelSuffix = "_mc"},
            .startLiftsBlockers = false,
            .paging = {.lastPage = 4},
            .panels = zoom};
}

} // namespace tallowby::engine
