// The game on the pairs board.
#pragma once

#include "engine/puzzles.hpp"

#include <array>

namespace tallowby::rooms::room06 {

inline constexpr int memoryCards = 16;

/// The frame that each card showed after the last tap of any game. It outlasts the puzzle.
using CardRecord = std::array<int, memoryCards>;

/// Cards s1 to s16, face down on frame 1, with eight faces dealt twice each. A miss turns every card back.
engine::Step memoryGame(std::shared_ptr<CardRecord> record, engine::Puzzle puzzle);

} // namespace tallowby::rooms::room06
