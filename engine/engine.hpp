// All that a room's own files need.
#pragma once

#include "engine/definition.hpp"
#include "engine/props.hpp"
#include "engine/puzzles.hpp"
#include "engine/room.hpp"
#include "engine/steps.hpp"
