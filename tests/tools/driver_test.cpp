#include "tests/walkthroughs/player.hpp"

#include "rooms/registry.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <set>
#include <sstream>

namespace tallowby::test {
namespace {

using nlohmann::json;

class DriverProtocol : public testing::Test {
protected:
    DriverProtocol() { driver.enterRoom(5); }

    json run(const std::string& line) { return json::parse(driver.execute(line).value()); }

    drive::Driver driver{{.rooms = rooms::builtInRooms()}};
};

TEST_F(DriverProtocol, RefusesWhatCannotBeDoneAndGoesOn) {
    EXPECT_FALSE(driver.execute("  # a comment"));
    EXPECT_FALSE(driver.execute(""));
    for (const char* line : {"dance", "tap", "tap 1 x", "wait -5", "tap nothing", "tap back_btn", "tap next_inv",
                             "tap panel1", "shot /no/such/folder.png"}) {
        const json answer = run(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_FALSE(answer["error"].empty()) << line;
    }
    EXPECT_EQ(run("tap hit1")["ok"], true);
}

TEST_F(DriverProtocol, StateReportsTheRoomAndPointsThatReallyReach) {
    run("tap hit1");
    const json taps = run("state")["taps"];
    const auto tin = std::ranges::find(taps, "cont_mc.level5.thing6", [](const json& tap) { return tap["path"]; });
    ASSERT_NE(tin, taps.end());
    run("tap " + (*tin)["x"].dump() + " " + (*tin)["y"].dump());
    run("tap stobj6");
    json state = run("state");
    state.erase("taps");
    EXPECT_EQ(
        state,
        json::parse(
            R"({"ok":true,"screen":"addlevel","room":5,"view":"zoom1","bar":[6],"selected":6,"panel":0,"flags":["th6"]})"));
}

TEST(Driver, RunsWhatATapMakesDueAtOnceBeforeTheNextInput) {
    drive::Driver driver{{.rooms = rooms::builtInRooms()}};
    driver.enterRoom(4);
    driver.tap("hit5"); // to the test card's tiles, which are dealt as their view is shown
    std::set<int> faces;
    for (int tile = 1; tile <= 12; ++tile)
        faces.insert(driver.find("sollu2.s" + std::to_string(tile)).frame());
    EXPECT_EQ(faces.size(), 12U);
}

TEST_F(DriverProtocol, ARecordedScriptReplaysToTheSameEnd) {
    Player player(5);
    player.win();
    std::istringstream script(player.driver.script());
    for (std::string line; std::getline(script, line);)
        ASSERT_EQ(run(line)["ok"], true) << line;
    EXPECT_EQ(driver.state().screen, "escapepage");
}

} // namespace
} // namespace tallowby::test
