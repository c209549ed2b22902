// Opening and closing the inspection panels.
#include "engine/room.hpp"

#include <algorithm>

namespace tallowby::engine {

using display::numbered;
using display::Tween;

namespace {

constexpr Time panelTime = 500ms;

} // namespace

Clip Room::clipOf(const Panel& panel) const {
    return clip_[numbered("panel", panel.number) + names().panelSuffix];
}

// The panel is kept by address in panel_ and by reference in the close handler, so it must be an
// entry that outlives both, as those of the definition do, and not a temporary.
void Room::openPanel(const Panel& panel) {
    const PanelStyle& style = definition_->variant.panels;
    panel_ = &panel;
    if (!panel.keepsSelection)
        selected_ = 0;
    if (style.coversOptions)
        host_.coverOptions(true);
    blockers_.setPanelOpen(true);
    bar_.setShown(panel.object, false);
    panel.onOpen(scene());

    const Clip clip = clipOf(panel);
    clip.show();
    if (style.motion == PanelStyle::Zoom) {
        clip.moveTo(style.open);
        clip.setScale(0, 0);
        clip.tween(Tween::scale(1), panelTime);
    } else {
        // Without an entry point the slide starts where the clip stands, and this move changes
        // nothing.
        clip.moveTo(style.entry.value_or(clip.position()));
        clip.tween(Tween::to(style.open), panelTime);
    }
    const Clip close = clip[numbered("close", panel.number)];
    close.setHandCursor(true);
    close.on(style.closeOn, [this, &panel, close] {
        // The close steps run once for each opening.
        close.disarm();
        closePanel(panel);
    });
}

void Room::closePanel(const Panel& panel) {
    const PanelStyle& style = definition_->variant.panels;
    const Clip clip = clipOf(panel);
    const display::Point parked = panel.parked.value_or(style.parked);
    if (style.motion == PanelStyle::Slide) {
        clip.tween(Tween::to(parked), panelTime);
        finishClosing(panel);
        return;
    }
    // The clip must keep its place until it has shrunk, so parking and finishClosing wait for the
    // end of the tween, and panel_ stays set for those 500 ms.
    clip.tween(Tween::scale(0), panelTime, [this, &panel, clip, parked] {
        clip.moveTo(parked);
        finishClosing(panel);
    });
}

void Room::finishClosing(const Panel& panel) {
    const PanelStyle& style = definition_->variant.panels;
    panel_ = nullptr;
    if (style.coversOptions)
        host_.coverOptions(false);
    blockers_.setPanelOpen(false);
    // Needs the old selection to know which glow to spare, so it comes before selected_ can be
    // cleared below.
    bar_.clearGlowsBut(style.keepsObjectGlow ? selected_ : 0);
    const bool panelObject = std::ranges::count(definition_->panels, selected_, &Panel::object) > 0;
    if (!style.keepsSelection || (panelObject && !style.keepsPanelObjects))
        selected_ = 0;

    // Runs before usedUp is asked, so a flag that onClose sets can decide whether the object is
    // freed or shown again.
    panel.onClose(scene());
    if (panel.usedUp(scene()))
        freeobject(panel.object);
    else
        bar_.setShown(panel.object, true);
}

} // namespace tallowby::engine
