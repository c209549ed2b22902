/*
 * Feeds hand-made SDL events to the translator and compares the inputs that come out, by kind or
 * by position.
 */
#include "platform/input_translator.hpp"

#include <gmock/gmock.h>

namespace tallowby::platform {
namespace {

using Kind = Input::Kind;
using testing::ElementsAre;

SDL_Event finger(Uint32 type, SDL_FingerID id) {
    return {.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = 0.5F, .y = 0.5F}};
}

SDL_Event mouseDown(Uint32 device) {
    return {
        .button = {.type = SDL_MOUSEBUTTONDOWN, .which = device, .button = SDL_BUTTON_LEFT, .x = 200, .y = 180}};
}

SDL_Event window(Uint8 event) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = event}};
}

SDL_Event key(SDL_Keycode code) {
    return {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code}}};
}

// One translator sees the whole sequence, because what an event means can depend on those before
// it.
std::vector<Kind> kindsOf(const std::vector<SDL_Event>& events) {
    InputTranslator translator;
    std::vector<Kind> kinds;
    for (const SDL_Event& event : events)
        for (const Input& input : translator.translate(event, {800, 360}))
            kinds.push_back(input.kind);
    return kinds;
}

// The mouse event SDL derives from a touch and the whole second finger give nothing. Lifting the
// first finger gives both Up and Leave.
TEST(InputTranslator, OneFingerActsOnce) {
    EXPECT_THAT(kindsOf({mouseDown(SDL_TOUCH_MOUSEID), finger(SDL_FINGERDOWN, 1), finger(SDL_FINGERDOWN, 2),
                         finger(SDL_FINGERUP, 2), finger(SDL_FINGERMOTION, 1), finger(SDL_FINGERUP, 1)}),
                ElementsAre(Kind::Down, Kind::Move, Kind::Up, Kind::Leave));
}

// Each axis has its own scale: 200 of 800 becomes 300 of 1200, and 180 of 360 becomes 337.5 of
// 675.
TEST(InputTranslator, TheMouseIsStretchedOntoTheStage) {
    EXPECT_EQ(InputTranslator().translate(mouseDown(0), {800, 360}).at(0).at, (display::Point{300, 337.5}));
}

// Losing the focus and then entering the background give one Background between them.
TEST(InputTranslator, KeysAndNoticesComeOnce) {
    EXPECT_THAT(kindsOf({key(SDLK_a),
                         key(SDLK_ESCAPE),
                         key(SDLK_AC_BACK),
                         window(SDL_WINDOWEVENT_FOCUS_GAINED),
                         window(SDL_WINDOWEVENT_FOCUS_LOST),
                         {.type = SDL_APP_WILLENTERBACKGROUND},
                         {.type = SDL_APP_DIDENTERFOREGROUND},
                         {.type = SDL_QUIT}}),
                ElementsAre(Kind::Back, Kind::Back, Kind::Background, Kind::Foreground, Kind::Quit));
}

} // namespace
} // namespace tallowby::platform
