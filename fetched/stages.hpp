// How the props of a fetched room move: each follows the room's flags, so that no rule has to know where it stands.
#pragma once

#include "engine/script.hpp"

namespace tallowby::fetched {

/// Once the flag is set, a prop that rests on frame `from` steps on to the later frame `to`.
struct Stage {
    engine::Flag on;
    int from = 1;
    int to = 2;
    engine::Time pace{};
};

/// By the class of the prop.
using PropStages = std::map<std::string, std::vector<Stage>>;

/// The behaviour of such a prop. When it is shown afresh, it is at once as far on as the flags allow.
engine::Step following(const std::vector<Stage>& stages);

/// Sets off every prop on the stage whose flag has come. It belongs after whatever sets a flag.
engine::Step setOffProps(std::shared_ptr<const PropStages> stages);

} // namespace tallowby::fetched
