// The progress file as the real driver leaves it: killed at any moment of a save, or with a second copy of the game
// on the same folder.
#include "platform/files.hpp"
#include "rooms/registry.hpp"
#include "shell/progress.hpp"
#include "tests/support/scratch_folder.hpp"
#include "tests/walkthroughs/player.hpp"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>

// POSIX leaves it to the program to declare this. drive() walks it up to its closing null to hand
// the test's own environment on to the child.
extern char** environ;

namespace tallowby::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::string progressName = std::string(shell::storeName) + ".json";

struct Outcome {
    // As waitpid() gives it, with exit code and signal packed together: take it apart with the W
    // macros. Plain 0 means that the driver exited by itself with code 0.
    int status = 0;
    std::string errors; ///< What it wrote on its standard error.
};

/// Runs the driver on the folder, with the file as its input and these variables added to its environment.
Outcome drive(const fs::path& data, const fs::path& input, const std::vector<std::string>& variables = {},
              const std::vector<std::string>& arguments = {}) {
    // A folder apart from the data folder, so that the error file never shows up among the names
    // that a test lists there. It has to last until the errors are read at the end.
    const ScratchFolder scratch;
    const fs::path errors = scratch / "errors";
    std::vector<std::string> words{TALLOWBY_DRIVE, "--data", data};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // The sanitizers' runtime wants to be loaded first, which a preloaded library is instead.
    const char* sanitizing = std::getenv("ASAN_OPTIONS");
    // The added variables go in ahead of the inherited ones, because a name may then occur twice
    // and a lookup that stops at the first match must find the added one.
    std::vector<std::string> environment(variables);
    environment.push_back("ASAN_OPTIONS=" + std::string(sanitizing ? sanitizing : "") +
                          ":verify_asan_link_order=0");
    for (char** variable = environ; *variable; ++variable)
        environment.emplace_back(*variable);
    // The list points into the strings themselves, so they must outlive it and stay unchanged
    // while it is in use. The closing null is how the spawned program finds the end.
    const auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> list;
        for (std::string& text : texts)
            list.push_back(text.data());
        list.push_back(nullptr);
        return list;
    };

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = 0;
    // posix_spawn() returns its error number instead of setting errno, which is why the result
    // goes straight into the exception below. Both pointer lists are temporaries that live until
    // this call is over.
    const int failure = posix_spawn(&child, words.front().c_str(), &actions, nullptr, pointers(words).data(),
                                    pointers(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0)
        throw std::system_error(failure, std::generic_category(), words.front());
    Outcome run;
    // Waiting comes before reading: once the child has ended, its error file is complete.
    waitpid(child, &run.status, 0);
    run.errors = platform::readFile(errors);
    return run;
}

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename());
    // A directory is listed in no particular order, and the callers compare with a fixed one.
    std::ranges::sort(names);
    return names;
}

/// Writes the driver's commands that win the room once it is entered.
fs::path winningScript(int room, const fs::path& folder) {
    // The room is played to its win here, in the test's own process, and the inputs recorded on
    // the way become the script. Entering the room is not among them, so whoever runs the script
    // enters it first.
    Player player(room);
    player.win();
    const fs::path script = folder / "win.txt";
    platform::replaceFile(script, player.driver.script());
    return script;
}

/// Room 2 saves before it scores, as most rooms do; room 17, being fetched, also saves as it is scored.
class CompletionKilled : public testing::TestWithParam<int> {};

// Runs the same win again and again, killed one file call later each time, until a run outlives
// its number. If a win makes 9 such calls, runs 1 to 9 are killed and run 10 ends the loop.
TEST_P(CompletionKilled, AtAnyFileCallKeepsTheScoreWithItsSecondsOrNeither) {
    const int room = GetParam();
    const std::string scoreKey = display::numbered("gameScore", room);
    const std::string secondsKey = display::numbered("timeCount", room);
    const ScratchFolder scripts;
    const fs::path win = winningScript(room, scripts.path());
    // Progress from another room, which must survive whatever the kill does. Its pair keeps the
    // rule checked below: 5'000'000 / 100 = 50000.
    const json earlier = {{"selectCnt", 19}, {"gameScore5", 50000}, {"timeCount5", 100}};
    int points = 0;
    int lost = 0;
    for (int call = 1;; ++call) {
        SCOPED_TRACE("killed at file call " + std::to_string(call));
        const ScratchFolder data;
        const fs::path file = data / progressName;
        platform::replaceFile(file, earlier.dump());
        const Outcome run = drive(data.path(), win,
                                  {"LD_PRELOAD=" TALLOWBY_KILL_AT_CALL, "TALLOWBY_KILL_FILE=" + progressName,
                                   "TALLOWBY_KILL_AT=" + std::to_string(call)},
                                  {"--room", std::to_string(room)});
        // Parsing is a check of its own: a file cut off halfway makes it throw, which fails the
        // test.
        const json stored = json::parse(platform::readFile(file));
        for (const auto& [key, value] : earlier.items())
            EXPECT_EQ(stored.value(key, json()), value) << key;
        const bool scored = stored.contains(scoreKey);
        const bool timed = stored.contains(secondsKey);
        // No signal means that the number lies beyond the last file call, so this run must have
        // saved the whole win.
        if (!WIFSIGNALED(run.status)) {
            ASSERT_EQ(run.status, 0) << run.errors;
            EXPECT_TRUE(scored && timed) << "the win itself is saved";
            break;
        }
        // Any other signal would be a crash of the driver itself and not the planned kill.
        ASSERT_EQ(WTERMSIG(run.status), SIGKILL);
        ++points;
        // Counted for the printed summary; the comparison after it is what fails the test.
        lost += timed && !scored ? 1 : 0;
        EXPECT_EQ(scored, timed) << stored.dump();
        if (scored) {
            // Whole-number division, so 300 seconds give 16666.
            EXPECT_EQ(stored[scoreKey], 5'000'000 / stored[secondsKey].get<int>());
        }

        // The next start finds the file whole and clears away the draft that the kill may have left.
        const Outcome next = drive(data.path(), "/dev/null");
        EXPECT_EQ(next.status, 0) << next.errors;
        EXPECT_EQ(next.errors, "");
        EXPECT_THAT(namesIn(data.path()), testing::ElementsAre(progressName));
    }
    std::cout << "room " << room << ": " << points << " crash points, " << lost << " of them lost the score\n";
    // Without this, a library that was never loaded would let the first run finish unkilled and
    // the test pass having tried nothing.
    EXPECT_GT(points, 4) << "the library saw no save";
}

INSTANTIATE_TEST_SUITE_P(, CompletionKilled, testing::Values(2, 17),
                         [](const auto& info) { return display::numbered("room", info.param); });

TEST(TwoCopies, TheSecondOnTheSameFolderSaysSoAndQuitsAndNoWinIsLost) {
    const ScratchFolder scripts;
    const fs::path win = winningScript(2, scripts.path());
    const ScratchFolder data;
    const fs::path progress = data / progressName;
    {
        // This driver keeps the folder until the block closes. The run after the block needs it
        // released, or it would be refused like the second one.
        drive::Driver first({.data = data.path(), .rooms = rooms::builtInRooms()});
        const Outcome second = drive(data.path(), "/dev/null", {}, {"--room", "3"});
        EXPECT_EQ(WEXITSTATUS(second.status), 1);
        EXPECT_THAT(second.errors, testing::HasSubstr("in use by another copy of the game"));
        EXPECT_EQ(std::ranges::count(second.errors, '\n'), 1);

        // The win is played after the refusal, to show that the second copy's attempt did not
        // disturb the first one's saving.
        first.enterRoom(2);
        std::ifstream script(win);
        for (std::string line; std::getline(script, line);)
            first.execute(line);
        EXPECT_EQ(first.state().screen, "escapepage");
    }
    const Outcome later = drive(data.path(), "/dev/null");
    EXPECT_EQ(later.status, 0) << later.errors;
    EXPECT_TRUE(json::parse(platform::readFile(progress)).contains("gameScore2"));
}

} // namespace
} // namespace tallowby::test
