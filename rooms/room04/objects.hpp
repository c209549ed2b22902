// The objects of room 4, the continuity booth. The first four open an inspection panel.
#pragma once

namespace tallowby::rooms::room04 {

enum Object {
    WeatherCard = 1,
    TestCard,
    ProgrammeCard,
    Cassette,
    DrawerKey,
    CabinetKey,
    SwitchHandle,
    Screwdriver,
    Tape
};

} // namespace tallowby::rooms::room04
