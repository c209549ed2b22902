// The objects of room 10, the navigator's cabin. The first six open an inspection panel.
#pragma once

#include "engine/script.hpp"

namespace tallowby::rooms::room10 {

enum Object { Atlas = 1, Coat, Purse, Chart, Meteorite, Letter, Jug, Knife, Magnifier, Bolts, WardrobeKey };

/// The three bolts that stack up as one object, by where each is found.
enum Bolt { LockerBolt = 10, SackBolt, PurseBolt };

inline constexpr engine::Family boltTaken{"g"};

} // namespace tallowby::rooms::room10
