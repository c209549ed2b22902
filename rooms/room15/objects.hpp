// The objects of room 15, the assay cabin. The first seven open an inspection panel.
#pragma once

#include "engine/script.hpp"

namespace tallowby::rooms::room15 {

enum Object {
    Deed = 1,
    Mould,
    Notebook,
    Tin,
    Slab,
    Pouch,
    BlastingPlan,
    CastKey,
    Acid,
    LeadShot,
    Blowlamp,
    Crank,
    Slide
};

inline const engine::Flag safeUnlocked = engine::use(1);
inline const engine::Flag crankFitted = engine::use(2);
inline const engine::Flag slideInViewer = engine::use(3);
inline const engine::Flag mouldFilled = engine::use(4);
inline const engine::Flag acidPoured = engine::use(5);

inline const engine::Flag cabinetOpen = engine::open(1);
inline const engine::Flag benchOpen = engine::open(2);
inline const engine::Flag bagOpen = engine::open(3);
inline const engine::Flag boulderBlasted = engine::open(4);
inline const engine::Flag exploderArmed = engine::open(8);
inline const engine::Flag shutterWound = engine::open(10);
/// The plunger has been pressed and the door blown open.
inline const engine::Flag exploderFired = engine::open(11);

inline const engine::Flag slideSeen = engine::cl(7);

/// A free operation frees each object once.
inline const engine::Flag notebookFreed = engine::fr(4);
inline const engine::Flag deedFreed = engine::fr(5);
inline const engine::Flag blastingPlanFreed = engine::fr(6);
inline const engine::Flag slideFreed = engine::fr(8);
inline const engine::Flag slabFreed = engine::fr(11);

} // namespace tallowby::rooms::room15
