// The driver's text protocol: one command in, one line of JSON out.
#include "tools/drive/driver.hpp"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <sstream>

namespace tallowby::drive {

using Json = nlohmann::ordered_json;

namespace {

// Keeps a rounded wait well within the range of the integer that holds it.
constexpr double largestNumber = 1e9;

double numberOf(const std::string& word) {
    double number = 0;
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, number);
    // The end check refuses "12px", where only the front is a number. The comparison is negated so
    // that a NaN, which from_chars accepts, fails it as well.
    if (result.ec != std::errc() || result.ptr != end || !(std::abs(number) <= largestNumber))
        throw DriveError(word + " is not a number");
    return number;
}

// Lists the controls in reach along with the game's status. Positions and sizes are rounded to
// whole units, so they can differ slightly from the point that tap() by path would use.
Json stateOf(Driver& driver) {
    const app::GameStatus state = driver.state();
    Json taps = Json::array();
    for (const Tap& tap : driver.taps())
        taps.push_back({{"path", tap.clip.path()},
                        {"frame", tap.clip.frame()},
                        {"x", std::lround(tap.at.x)},
                        {"y", std::lround(tap.at.y)},
                        {"w", std::lround(tap.box.w)},
                        {"h", std::lround(tap.box.h)}});
    return {{"screen", state.screen},
            {"room", state.room},
            {"view", state.inRoom.view},
            {"bar", state.inRoom.bar},
            {"selected", state.inRoom.selected},
            {"panel", state.inRoom.panel},
            {"flags", state.inRoom.flags},
            {"taps", taps}};
}

void carryOut(Driver& driver, const std::string& command, const std::string& rest, Json& answer) {
    std::istringstream stream(rest);
    const std::vector<std::string> words(std::istream_iterator<std::string>(stream), {});
    // The number of words must match exactly, and it also picks the meaning: "tap" with one word
    // takes a path, with two a point. A wrong count falls through to the error at the end.
    const auto is = [&](const char* name, std::size_t count) { return command == name && words.size() == count; };
    const auto point = [&] { return display::Point{numberOf(words[0]), numberOf(words[1])}; };

    if (is("tap", 1))
        driver.tap(words[0]);
    else if (is("tap", 2))
        driver.tap(point());
    else if (is("down", 2))
        driver.down(point());
    else if (is("move", 2))
        driver.move(point());
    else if (is("up", 2))
        driver.up(point());
    else if (is("wait", 1) && numberOf(words[0]) >= 0)
        driver.wait(std::chrono::milliseconds(std::llround(numberOf(words[0]))));
    else if (is("back", 0))
        driver.back();
    else if (is("background", 0))
        driver.background();
    else if (is("foreground", 0))
        driver.foreground();
    else if (command == "shot" && !words.empty())
        driver.shot(rest.substr(0, rest.find_last_not_of(" \t\r") + 1));
    else if (is("state", 0))
        answer.update(stateOf(driver));
    else
        throw DriveError("unknown command, or wrong arguments: " + command);
}

} // namespace

std::optional<std::string> Driver::execute(const std::string& line) {
    std::istringstream stream(line);
    std::string command;
    std::string rest;
    if (!(stream >> command) || command.starts_with('#'))
        return std::nullopt;
    // If nothing follows the command, the read fails and `rest` stays empty, which suits commands
    // without arguments.
    std::getline(stream >> std::ws, rest);

    Json answer{{"ok", true}};
    try {
        carryOut(*this, command, rest, answer);
    } catch (const std::exception& error) {
        // Replaces the whole answer, so nothing gathered before the failure is left in it.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // An indent of -1 keeps the answer on one line. Errors can quote the input, and bytes that are
    // not valid UTF-8 are replaced, where the default would throw outside the try block.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace tallowby::drive
