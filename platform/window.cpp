/*
 * Opens the SDL window, turns what SDL reports into inputs and paints draw lists. `wait` and
 * `present` share the list last shown: `present` skips a list equal to it, and `wait` drops it
 * once the picture may be gone, so that the next `present` draws even the same list.
 */
#include "platform/window.hpp"

#include "platform/input_translator.hpp"
#include "platform/painter.hpp"

#include <algorithm>

namespace tallowby::platform {

namespace {

/// Without a GPU, OpenGL is emulated: slow to start and slower to draw than the software renderer.
bool hasGpu() {
#if defined(__linux__) && !defined(__ANDROID__)
    return std::ranges::any_of(std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"},
                               [](const char* device) { return std::filesystem::exists(device); });
#else
    return true;
#endif
}

struct Video {
    Video() {
        // With the first hint a touch brings no second, made-up mouse event; with the next, the
        // click that focuses the window also counts as a click.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
        if (!hasGpu()) {
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            sdl::fail("open the display");
        // With no display SDL falls back on a driver that shows nothing.
        if (const std::string_view driver = SDL_GetCurrentVideoDriver();
            driver == "offscreen" || driver == "dummy") {
            // A constructor that throws gets no destructor call, so the subsystem is closed by
            // hand.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error("cannot open the display: there is none");
        }
        SDL_DisableScreenSaver();
        SDL_StopTextInput();
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

sdl::Owned<SDL_Window> openWindow(Window::Mode mode) {
    const Uint32 flags = mode == Window::Mode::Windowed ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_FULLSCREEN_DESKTOP;
    return sdl::made(SDL_CreateWindow("Tallowby", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      static_cast<int>(display::stageBounds.w),
                                      static_cast<int>(display::stageBounds.h), flags | SDL_WINDOW_ALLOW_HIGHDPI),
                     "open a window");
}

sdl::Owned<SDL_Renderer> openRenderer(SDL_Window& window) {
    // Even with a GPU the accelerated renderer may fail to open; the null then leads to the
    // software one.
    SDL_Renderer* gpu =
        hasGpu() ? SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    return sdl::made(gpu ? gpu : SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE), "make a renderer");
}

} // namespace

// The order of the members matters: they are built from the top down and destroyed from the bottom
// up, and the window needs the video subsystem, the renderer the window, and the painter the
// renderer. The constructor names only two of them, but the renderer's own initialiser runs in
// between.
struct Window::Parts {
    Parts(Mode mode, const std::filesystem::path& fonts) : window(openWindow(mode)), painter(*renderer, fonts) {}

    Video video;
    sdl::Owned<SDL_Window> window;
    sdl::Owned<SDL_Renderer> renderer = openRenderer(*window);
    sdl::Owned<SDL_Cursor> handCursor{SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)};
    Painter painter;
    InputTranslator translator;
    std::optional<display::DrawList> shown;
};

Window::Window(Mode mode, const std::filesystem::path& fonts) : parts_(std::make_unique<Parts>(mode, fonts)) {}

Window::~Window() = default;

std::vector<Input> Window::wait(std::optional<display::Time> limit) {
    using std::chrono::milliseconds;
    // Rounded up, so that 0.4 ms becomes 1 and not 0, which would have a caller spin until its
    // limit. A limit already past becomes 0, since -1 makes SDL wait for ever.
    const int timeout =
        limit ? static_cast<int>(std::max(std::chrono::ceil<milliseconds>(*limit), milliseconds(0)).count()) : -1;
    std::vector<Input> inputs;
    SDL_Event event;
    // Only the first event is waited for; the rest are those already queued. If the time runs out,
    // the result is empty.
    for (int more = SDL_WaitEventTimeout(&event, timeout); more; more = SDL_PollEvent(&event)) {
        if (event.type == SDL_RENDER_DEVICE_RESET)
            parts_->painter.forget();
        if (event.type == SDL_APP_LOWMEMORY)
            parts_->painter.forgetSpares();
        if (event.type == SDL_RENDER_DEVICE_RESET ||
            (event.type == SDL_WINDOWEVENT &&
             (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)))
            parts_->shown.reset();
        SDL_Point size{};
        // Asked anew for each event, and in window units, which high DPI can make larger than
        // pixels.
        SDL_GetWindowSize(parts_->window.get(), &size.x, &size.y);
        std::ranges::copy(parts_->translator.translate(event, size), std::back_inserter(inputs));
    }
    return inputs;
}

bool Window::present(display::DrawList list) {
    if (parts_->shown == list)
        return false;
    // The old list goes first, and with it any library that only it held.
    parts_->shown = std::move(list);
    parts_->painter.paint(*parts_->shown);
    SDL_RenderPresent(parts_->renderer.get());
    return true;
}

void Window::lookAhead(const std::vector<display::DrawList>& upcoming) {
    parts_->painter.lookAhead(upcoming);
}

bool Window::lookingAhead() const {
    return parts_->painter.lookingAhead();
}

void Window::setHandCursor(bool hand) {
    SDL_Cursor* wanted = hand && parts_->handCursor ? parts_->handCursor.get() : SDL_GetDefaultCursor();
    if (wanted != SDL_GetCursor())
        SDL_SetCursor(wanted);
}

display::Time Window::refreshTime() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(parts_->window.get()), &mode);
    // An unknown rate stays 0 and counts as 60, which also keeps the division sound. At 144 Hz the
    // result is about 6.9 ms.
    return display::Time(std::chrono::seconds(1)) / std::max(mode.refresh_rate, 60);
}

void Window::wake() {
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
}

} // namespace tallowby::platform
