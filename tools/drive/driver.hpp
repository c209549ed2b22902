// Plays the real game with no window, on a virtual clock. docs/driver.md gives the text protocol.
#pragma once

#include "app/headless.hpp"
#include "platform/offscreen.hpp"

namespace tallowby::drive {

/// A command that cannot be carried out. The game is as it was, and the driver can go on.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A control that a finger can reach now.
struct Tap {
    display::Clip clip;
    display::Point at;
    display::Rect box;
};

class Driver {
public:
    explicit Driver(app::HeadlessOptions options) : device_(std::move(options)) {}

    /// Runs one line of the protocol, and gives the line of JSON that answers it: none for a blank or a comment.
    std::optional<std::string> execute(const std::string& line);

    /// Taps its way from the start of the game into a room.
    void enterRoom(int number);

    void tap(display::Point at);
    /// By its dotted path, or a unique tail of one.
    void tap(std::string_view path);
    void down(display::Point at);
    void move(display::Point at);
    void up(display::Point at);
    void wait(std::chrono::milliseconds time);
    void back();
    void background();
    void foreground();
    void shot(const std::filesystem::path& file);

    app::GameStatus state() { return device_.game().status(); }
    std::vector<Tap> taps();
    /// The instance with this path or tail, or an empty handle. Of several, the only one in reach, if there is one.
    display::Clip find(std::string_view path);
    std::optional<display::Point> reach(std::string_view path) { return stage().pointer().reach(find(path)); }

    /// The inputs and waits since the room was entered, or else since the start, as a script that replays them.
    std::string script() const;
    app::HeadlessGame& device() { return device_; }
    display::Stage& stage() { return device_.game().stage(); }

private:
    void send(platform::Input::Kind kind, display::Point at = {});
    void settleInput();
    void record(std::string_view command, display::Point at);
    void record(std::string line);

    app::HeadlessGame device_;
    std::optional<platform::Offscreen> screen_;
    std::string script_;
    std::chrono::milliseconds waiting_{}; ///< Since the last recorded input.
};

} // namespace tallowby::drive
