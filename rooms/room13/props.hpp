// The props and locks of room 13.
#pragma once

#include "engine/definition.hpp"

namespace tallowby::rooms::room13 {

/// The walls and their close-ups show the same props, so each restores itself from the flags. The content says on
/// which view it takes taps.
engine::Behaviours behaviours();

} // namespace tallowby::rooms::room13
