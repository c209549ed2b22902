/*
 * Feeds inputs and time to a headless game and keeps a script of them as it goes. An input is
 * recorded first, then sent, and taps, drags and back then let the game run what has fallen due.
 * Waits are summed in waiting_ and reach the script only when the next input is recorded or
 * script() is asked for. Lookups by name go through find(), and whether a control can be touched
 * is left to the stage's pointer.
 */
#include "tools/drive/driver.hpp"

#include "platform/files.hpp"

#include <algorithm>
#include <sstream>
#include <utility>

namespace tallowby::drive {

using display::Clip;
using display::Point;
using Kind = platform::Input::Kind;
using namespace std::chrono_literals;

namespace {

// Paths here start with a dot, and so does the tail, so only whole names match: "btn" does not
// find "play_btn". An unnamed clip adds nothing to the path and is not a match itself, but its
// children are still searched.
void collect(const Clip& clip, const std::string& path, std::string_view tail, std::vector<Clip>& found) {
    for (const Clip& child : clip.children()) {
        const std::string name = child.name();
        const std::string childPath = name.empty() ? path : path + "." + name;
        if (!name.empty() && childPath.ends_with(tail))
            found.push_back(child);
        collect(child, childPath, tail, found);
    }
}

} // namespace

void Driver::send(Kind kind, Point at) {
    device_.game().handle({kind, at});
}

// As the game's own loop does before the next input can come, whatever an input made due at once runs.
void Driver::settleInput() {
    device_.game().advance(0ms);
}

void Driver::record(std::string_view command, Point at) {
    std::ostringstream line;
    line << command << ' ' << at.x << ' ' << at.y;
    record(line.str());
}

void Driver::record(std::string line) {
    // Several waits merge into one line: two of 50 ms and then a tap give "wait 100" before the
    // tap. The exchange also resets the sum, so no wait is written twice.
    if (const auto waited = std::exchange(waiting_, 0ms); waited > 0ms)
        script_ += "wait " + std::to_string(waited.count()) + "\n";
    script_ += line += '\n';
}

// Adds the pending wait to the returned copy only, so asking for the script does not change what
// is recorded later.
std::string Driver::script() const {
    return script_ + (waiting_ > 0ms ? "wait " + std::to_string(waiting_.count()) + "\n" : "");
}

void Driver::tap(Point at) {
    record("tap", at);
    send(Kind::Down, at);
    send(Kind::Up, at);
    send(Kind::Leave);
    settleInput();
}

void Driver::tap(std::string_view path) {
    const Clip clip = find(path);
    if (!clip)
        throw DriveError("there is no instance " + std::string(path));
    // Both failures are thrown before anything is recorded or sent. What the script gets is the
    // point, not the path.
    const auto at = stage().pointer().reach(clip);
    if (!at)
        throw DriveError(clip.path() +
                         (clip.inSight() ? " is covered, or takes no input" : " is hidden or off stage"));
    tap(*at);
}

void Driver::down(Point at) {
    record("down", at);
    send(Kind::Down, at);
    settleInput();
}

void Driver::move(Point at) {
    record("move", at);
    send(Kind::Move, at);
    settleInput();
}

void Driver::up(Point at) {
    record("up", at);
    send(Kind::Up, at);
    send(Kind::Leave);
    settleInput();
}

void Driver::wait(std::chrono::milliseconds time) {
    // Needs no settleInput(), as the clock itself moves on here.
    waiting_ += time;
    device_.game().advance(time);
}

void Driver::back() {
    record("back");
    send(Kind::Back);
    settleInput();
}

void Driver::background() {
    record("background");
    send(Kind::Background);
}

void Driver::foreground() {
    record("foreground");
    send(Kind::Foreground);
}

void Driver::shot(const std::filesystem::path& file) {
    // The renderer is created for the first picture and then kept, so a run without pictures never
    // sets it up. Pictures are not recorded in the script.
    if (!screen_)
        screen_.emplace(platform::resourceDirectory() / "fonts");
    screen_->savePng(stage().drawList(), file);
}

std::vector<Tap> Driver::taps() {
    std::vector<Tap> taps;
    for (const Clip& control : stage().pointer().controls())
        if (const auto at = stage().pointer().reach(control))
            taps.push_back({control, *at, control.bounds().intersected(display::stageBounds)});
    return taps;
}

Clip Driver::find(std::string_view path) {
    std::vector<Clip> found;
    collect(stage().root(), "", "." + std::string(path), found);
    // A full path wins even when it is also the tail of longer ones.
    if (const auto exact = std::ranges::find(found, path, &Clip::path); exact != found.end())
        return *exact;
    // Reach only decides between several matches. A single match is returned even if covered or
    // hidden, which lets tap() say why it fails. If none of several is in reach, the result is an
    // empty handle.
    if (found.size() > 1)
        std::erase_if(found, [this](const Clip& clip) { return !stage().pointer().reach(clip); });
    if (found.size() > 1)
        throw DriveError(std::string(path) + " could be " + found[0].path() + " or " + found[1].path());
    return found.empty() ? Clip() : found.front();
}

void Driver::enterRoom(int number) {
    const auto waitFor = [this](const std::string& what, const auto& arrived) {
        // The limit counts game time, not real time, in steps of 50 ms.
        for (auto waited = 0ms; !arrived(); waited += 50ms) {
            if (waited > 10s)
                throw DriveError(what + " does not come");
            wait(50ms);
        }
    };
    waitFor("the title", [this] { return state().screen == "playPage"; });
    tap("play_btn");
    // Room selection opens on its last page.
    const std::string button = display::numbered("levl", number);
    // Stops when the button is in reach or there is no further page. In the second case the tap
    // below throws and gives the reason.
    while (!reach(button) && reach("nextlevel")) {
        tap("nextlevel");
        wait(1000ms);
    }
    tap(button);
    waitFor("room " + std::to_string(number), [this] { return !state().inRoom.view.empty(); });
    wait(250ms);
    // Both must be reset, or the script would open with the way in or with the wait just made.
    script_.clear();
    waiting_ = 0ms;
}

} // namespace tallowby::drive
