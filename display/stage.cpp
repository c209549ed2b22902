/*
 * Builds the stage around a root with nothing in it, and moves its time on.
 */
#include "display/stage.hpp"

#include "display/node.hpp"

namespace tallowby::display {

namespace {

std::shared_ptr<Node> emptyRoot(Stage& stage) {
    // The node refers to a symbol inside this library, so its origin has to keep the library
    // alive.
    const auto library = std::make_shared<const Library>(Library{.symbols = {Symbol{}}});
    return std::make_shared<Node>(stage, nullptr, std::make_shared<const Origin>(Origin{library}), library->root());
}

} // namespace

Stage::Stage() : root_(emptyRoot(*this)), pointer_(*root_) {}

Stage::~Stage() = default;

void Stage::advance(Time elapsed) {
    clock_.advanceTo(clock_.now() + elapsed);
    retired_.clear();
}

} // namespace tallowby::display
