// The objects of room 15, the assay cabin. The first seven open an inspection panel.
#pragma once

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

} // namespace tallowby::rooms::room15
