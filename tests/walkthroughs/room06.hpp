// What room 6's own tests share with its walkthrough.
#pragma once

#include "tests/walkthroughs/player.hpp"

namespace tallowby::test {

using CardPair = std::pair<std::string, std::string>;

/// Has the memory game dealt afresh and turns up every card once. Gives the pairs that still lie face down.
std::vector<CardPair> learnPairs(Player& player);

} // namespace tallowby::test
