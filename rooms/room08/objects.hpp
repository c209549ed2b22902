// The objects of room 8, the comet-hunter's observatory.
#pragma once

namespace tallowby::rooms::room08 {

enum Object {
    Lodestone = 1,
    Planet,
    Almanac,
    Lens,
    Clockwork,
    RightCrank,
    StarChart,
    CometChart,
    Eyepiece,
    Inkwell,
    Quill,
    DoorKey,
    InkedQuill,
    LeftCrank,
    Glass
};

} // namespace tallowby::rooms::room08
