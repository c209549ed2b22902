/*
 * Turns each SDL event into zero, one or two game inputs, with positions scaled to the stage.
 * Mouse events go through a lambda and finger events through touch, and both consult finger_, the
 * one finger that is acting. Focus and app life-cycle events meet in activate, which remembers the
 * last state in active_. Both fields carry over between calls, so one translator must see the
 * whole stream of events in order.
 */
#include "platform/input_translator.hpp"

#include <utility>

namespace tallowby::platform {

using display::stageBounds;
using Kind = Input::Kind;

std::vector<Input> InputTranslator::translate(const SDL_Event& event, SDL_Point windowSize) {
    const auto mouse = [&](Kind kind, Uint32 device, int x, int y) -> std::vector<Input> {
        // A real mouse is ignored too while a finger is down.
        if (device == SDL_TOUCH_MOUSEID || finger_)
            return {};
        // A click at x 200 in a window 800 wide lands a quarter of the way across the stage.
        return {{kind, {x * stageBounds.w / windowSize.x, y * stageBounds.h / windowSize.y}}};
    };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT)
            return {};
        return mouse(event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up, event.button.which, event.button.x,
                     event.button.y);
    case SDL_MOUSEMOTION:
        return mouse(Kind::Move, event.motion.which, event.motion.x, event.motion.y);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return touch(event.tfinger);
    case SDL_KEYDOWN:
        if (!event.key.repeat && (event.key.keysym.sym == SDLK_AC_BACK || event.key.keysym.sym == SDLK_ESCAPE))
            return {{Kind::Back}};
        return {};
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
        return activate(event.type == SDL_APP_DIDENTERFOREGROUND);
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_LEAVE)
            return {{Kind::Leave}};
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            return activate(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        return {};
    case SDL_QUIT:
        return {{Kind::Quit}};
    default:
        return {};
    }
}

std::vector<Input> InputTranslator::touch(const SDL_TouchFingerEvent& event) {
    if (event.touchId == SDL_MOUSE_TOUCHID)
        return {};
    const display::Point at{event.x * stageBounds.w, event.y * stageBounds.h};
    if (event.type == SDL_FINGERDOWN && !finger_) {
        finger_ = event.fingerId;
        return {{Kind::Down, at}};
    }
    // An empty finger_ equals no id, so movement without an accepted press yields nothing, and
    // neither does a second finger.
    if (finger_ != event.fingerId)
        return {};
    if (event.type != SDL_FINGERUP)
        return {{Kind::Move, at}};
    finger_.reset();
    // A lifted finger no longer points anywhere, unlike a mouse whose button is released, hence
    // the extra Leave.
    return {{Kind::Up, at}, {Kind::Leave}};
}

/// A phone reports both the loss of focus and the move to the background; the game hears of it once.
std::vector<Input> InputTranslator::activate(bool active) {
    // active_ starts true, so a gain of focus at launch is swallowed.
    if (std::exchange(active_, active) == active)
        return {};
    return {{active ? Kind::Foreground : Kind::Background}};
}

} // namespace tallowby::platform
