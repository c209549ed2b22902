#include "app/resources.hpp"
#include "platform/files.hpp"
#include "tests/support/scratch_folder.hpp"

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace tallowby::shell {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Settings, AFileOverridesOnlyTheKeysThatItGives) {
    const ScratchFolder folder;
    platform::replaceFile(folder / "own.json", R"({"ads": {"provider": "sample"},
                                                   "fetchedRooms": {"addresses": {"17": "http://localhost/17"}}})");
    const Settings defaults = app::settingsWith(std::nullopt);
    const Settings settings = app::settingsWith(folder / "own.json");
    EXPECT_EQ(defaults.ads.provider, AdProvider::None);
    EXPECT_EQ(settings.ads.provider, AdProvider::Sample);
    EXPECT_EQ(settings.ads.fullID, defaults.ads.fullID);
    EXPECT_EQ(settings.roomAddresses.at(17), "http://localhost/17");
    EXPECT_EQ(settings.roomAddresses.at(16), defaults.roomAddresses.at(16));
}

TEST(Settings, AComplaintNamesTheFileAndTheKey) {
    const ScratchFolder folder;
    const std::filesystem::path file = folder / "own.json";
    const auto expectComplaint = [&](const char* complaint) {
        EXPECT_THAT([&] { app::settingsWith(file); },
                    ThrowsMessage<SettingsError>(AllOf(HasSubstr(file.string()), HasSubstr(complaint))));
    };
    expectComplaint("No such file");

    const std::pair<const char*, const char*> cases[] = {
        {R"({"ads": )", "line 1"},
        {R"([])", "JSON object"},
        {R"({"ads": {"bannerId": "x"}})", "unknown key ads.bannerId"},
        {R"({"ads": null})", "ads must be an object"},
        {R"({"ads": {"provider": "other"}})", "ads.provider"},
        {R"({"links": {"socialPage": 4}})", "links.socialPage must be a text"},
        {R"({"links": {"walkthroughs": ["x"]}})", "links.walkthroughs must be a list of 19"},
    };
    for (const auto& [text, complaint] : cases) {
        platform::replaceFile(file, text);
        expectComplaint(complaint);
    }

    // None of these may keep the game from its window.
    const std::pair<std::function<void()>, const char*> unreadable[] = {
        {[&] { mkfifo(file.c_str(), 0600); }, "not a regular file"},
        {[&] { std::filesystem::create_symlink("/dev/zero", file); }, "not a regular file"},
        {[&] { platform::replaceFile(file, std::string(2 << 20, ' ')); }, "too large"},
    };
    for (const auto& [make, complaint] : unreadable) {
        std::filesystem::remove(file);
        make();
        expectComplaint(complaint);
    }
}

} // namespace
} // namespace tallowby::shell
