/*
 * Checks how a store of numbers behaves over real files in a scratch folder: what it reads on
 * opening, what a flush leaves on disk, and what it logs. Most tests put something at store.json,
 * open a store on it, set and flush a score, then read the file back while that store is still
 * open. Failures are brought about by the system itself, with a file size limit, special files and
 * a killed child process.
 */
#include "platform/store.hpp"

#include "platform/files.hpp"
#include "tests/support/scratch_folder.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <sstream>
#include <thread>

namespace tallowby::platform {
namespace {

using testing::HasSubstr;

/// While it lives, no file can grow beyond a few bytes.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &limit_);
        // Only the soft limit is lowered, to 4 bytes. The hard limit stays, as an unprivileged
        // process could not raise it again afterwards.
        const rlimit tiny{4, limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit limit_{};
    // Members are initialised before the constructor's body, so the signal is ignored before the
    // limit drops. By default SIGXFSZ would end the test process; ignored, the write fails with an
    // error instead.
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

struct FileStore : testing::Test {
    std::unique_ptr<Store> open() { return openStore(folder.path(), "store", log); }
    /// What a restart would find, read while a store still holds the folder.
    nlohmann::json saved() const { return nlohmann::json::parse(readFile(file)); }

    ScratchFolder folder;
    std::filesystem::path file = folder / "store.json";
    std::ostringstream log;
};

TEST_F(FileStore, FindsFlushedNumbersAgainAndKeepsWhatItDoesNotKnow) {
    replaceFile(file, R"({"text": "12", "flag": true})");
    auto store = open();
    EXPECT_FALSE(store->find("text") || store->find("flag") || store->find("absent"));
    store->set("score", 7);
    store->flush();
    // The first store is gone before the next opens, so the 7 found below can come only from the
    // file.
    store.reset();
    EXPECT_EQ(open()->find("score"), 7);
    EXPECT_THAT(readFile(file), HasSubstr(R"("text": "12")"));
    EXPECT_EQ(log.str(), "");
}

TEST_F(FileStore, SetsEachUnreadableFileAsideUnderANameOfItsOwn) {
    // Its brackets balance, so it is damaged by its depth alone: 100,000 arrays inside one
    // another.
    const std::string tooDeep = R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    const std::vector<std::string> damaged{R"({"score": 7)", "", "[7]", tooDeep};
    for (const std::string& bytes : damaged) {
        replaceFile(file, bytes);
        const auto store = open();
        EXPECT_FALSE(store->find("score"));
        store->set("score", 8);
        store->flush();
        EXPECT_EQ(saved()["score"], 8);
    }
    // The suffix counts from 1 in the order of damage: the cut-off object is in .unreadable-1, the
    // deep one in .unreadable-4.
    for (std::size_t i = 0; i < damaged.size(); ++i)
        EXPECT_TRUE(readFile(file.string() + ".unreadable-" + std::to_string(i + 1)) == damaged[i]) << i;
    EXPECT_EQ(std::ranges::count(log.str(), '\n'), std::ssize(damaged));
}

TEST_F(FileStore, AFileThatCannotBeReadIsNeitherSetAsideNorWrittenOver) {
    // A directory under the file's name exists but cannot be read as a file.
    std::filesystem::create_directory(file);
    const auto store = open();
    store->set("score", 8);
    store->flush();
    EXPECT_TRUE(std::filesystem::is_directory(file));
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".unreadable-1"));
    EXPECT_THAT(log.str(), HasSubstr("nothing will be saved"));
}

TEST_F(FileStore, ARefusedFlushLeavesTheFileWholeAndTheValuesForTheNext) {
    replaceFile(file, R"({"score": 7})");
    const auto store = open();
    store->set("score", 8);
    {
        const FullDisk full;
        store->flush();
    }
    EXPECT_THAT(log.str(), HasSubstr("cannot save"));
    EXPECT_EQ(saved()["score"], 7);
    {
        const FullDisk full;
        store->flush();
    }
    EXPECT_EQ(std::ranges::count(log.str(), '\n'), 1) << "the same cause is told once";
    // Nothing is set again here: the 8 has outlasted two refused flushes.
    store->flush();
    EXPECT_EQ(saved()["score"], 8);
}

TEST_F(FileStore, OnlyARegularFileOfABoundedSizeIsReadAndALinkIsFollowed) {
    namespace fs = std::filesystem;
    const ScratchFolder elsewhere;
    const fs::path target = elsewhere / "progress.json";
    const struct {
        const char* file;
        std::function<void(const fs::path&)> make;
        const char* said; ///< Or nothing, if all is well.
    } cases[] = {
        {"a pipe", [](const fs::path& at) { mkfifo(at.c_str(), 0600); }, "not a regular file"},
        {"a link to the zero device", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); },
         "not a regular file"},
        {"a file over the bound", [](const fs::path& at) { replaceFile(at, std::string(2 << 20, '[')); },
         "too large"},
        {"a sparse file of 8 GiB", [](const fs::path& at) { replaceFile(at, ""), fs::resize_file(at, 8ULL << 30); },
         "too large"},
        {"a link to a progress file",
         [&](const fs::path& at) {
             replaceFile(target, R"({"score": 7})");
             fs::create_symlink(target, at);
         },
         nullptr},
    };
    for (const auto& [what, make, said] : cases) {
        SCOPED_TRACE(what);
        // Emptying the folder frees the name .unreadable-1 for the next case.
        fs::remove_all(folder.path());
        fs::create_directory(folder.path());
        log.str("");
        make(file);
        // Taken before the store opens, as the entry may be moved by then. symlink_status looks at
        // a link itself, so the zero device case expects a link to be set aside.
        const auto kind = fs::symlink_status(file).type();

        const auto store = open();
        EXPECT_EQ(store->find("score"), said ? std::nullopt : std::optional(7.0));
        store->set("score", 9);
        store->flush();
        EXPECT_EQ(saved()["score"], 9);
        if (said) {
            EXPECT_EQ(fs::symlink_status(file.string() + ".unreadable-1").type(), kind) << "set aside as it was";
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
            EXPECT_THAT(log.str(), HasSubstr(said));
            EXPECT_EQ(std::ranges::count(log.str(), '\n'), 1);
        } else {
            EXPECT_TRUE(fs::is_symlink(file)) << "the link stays, and its file is saved";
            EXPECT_EQ(nlohmann::json::parse(readFile(target))["score"], 9);
            EXPECT_EQ(log.str(), "");
        }
    }
}

TEST_F(FileStore, BeingKilledWhileSavingLeavesTheOldFileOrTheNew) {
    replaceFile(file, R"({"first": 0, "last": 0})");
    for (int round = 0; round < 40; ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        // The child stays in this loop until it is killed, so it does not run on into the rest of
        // the test.
        if (saver == 0) {
            const auto store = open();
            for (int save = 1;; ++save) {
                store->set("first", save);
                store->set("last", save);
                store->flush();
            }
        }
        // The delay grows from 0 in round 0 to 9.75 ms in round 39, so that the kill lands at
        // different points of opening and saving.
        std::this_thread::sleep_for(std::chrono::microseconds(250 * round));
        kill(saver, SIGKILL);
        // Waits until the child is really gone, so that it cannot write while the parent opens the
        // same folder.
        waitpid(saver, nullptr, 0);

        const auto store = open();
        ASSERT_TRUE(store->find("first")) << log.str();
        // Both numbers are set to the same value before each flush, so a difference would mean a
        // mixture of two saves.
        ASSERT_EQ(store->find("first"), store->find("last"));
    }
}

} // namespace
} // namespace tallowby::platform
