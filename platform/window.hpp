// The real screen: shows the stage stretched to fit exactly, and keeps the device awake.
#pragma once

#include "display/draw_list.hpp"
#include "platform/input.hpp"

#include <filesystem>

namespace tallowby::platform {

class Window {
public:
    enum class Mode { FullScreen, Windowed };

    /// Throws when there is no display.
    Window(Mode mode, const std::filesystem::path& fonts);
    ~Window();

    /// Sleeps until something happens or the time is up, and returns the inputs that have come.
    std::vector<Input> wait(std::optional<display::Time> limit);
    /// Draws the list, unless the window shows it already. Returns whether it drew.
    bool present(display::DrawList list);
    /// Makes the pictures of the lists ready on another thread, in case one of them is drawn next, as far as the
    /// budget for pictures goes. Each call replaces the one before.
    void lookAhead(const std::vector<display::DrawList>& upcoming);
    /// Whether that is still going on.
    bool lookingAhead() const;
    void setHandCursor(bool hand);
    /// The time between two of the screen's own frames.
    display::Time refreshTime() const;

    /// Ends a `wait`. The only function here that another thread may call.
    static void wake();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace tallowby::platform
