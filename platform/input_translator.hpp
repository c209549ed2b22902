// From SDL's events to the game's inputs. Private to this folder.
#pragma once

#include "platform/input.hpp"

#include <SDL_events.h>

#include <vector>

namespace tallowby::platform {

/// Lets one finger act at a time, and drops the mouse events that the system makes up from touches.
class InputTranslator {
public:
    std::vector<Input> translate(const SDL_Event& event, SDL_Point windowSize);

private:
    std::vector<Input> touch(const SDL_TouchFingerEvent& event);
    std::vector<Input> activate(bool active);

    std::optional<SDL_FingerID> finger_;
    bool active_ = true;
};

} // namespace tallowby::platform
