/*
 * Checks the preference store through real files: a store sets values, writes them on Flush or at
 * the end of a frame, and a second store opened on the same path shows what reached the disk. Log
 * recorders created before the opening catch what loading reports. The fixture gives a test its
 * own temporary folder, and the loops over damaged files empty the store's subfolder between
 * cases. The last test forks a writer and kills it, so the file is examined after a death that ran
 * no cleanup.
 */
#include "engine/app/PreferenceStore.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/content/Registry.h"
#include "engine/core/Engine.h"
#include "support/LogRecorder.h"

namespace ng {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes exact for comparison. A file that cannot be opened gives an empty
// string, the same as an empty file.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The unnamed stream is closed at the end of the statement, so the text is in the file on return.
// The parent folder must exist already; a failed write is not reported.
void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class PreferenceStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps two simultaneous runs apart, the test name two tests of one run.
        dir_ = fs::temp_directory_path() / ("ng-prefs-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a folder left by a run that crashed may still be here.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // SetUp does not create the "nightgrill" folder: a store has to make it when it first writes,
    // and tests that plant a file make it themselves.
    std::string path() const { return (dir_ / "nightgrill" / "prefs.json").string(); }

    fs::path dir_;
};

TEST_F(PreferenceStoreTest, ValuesSurviveReopeningExactly) {
    {
        PreferenceStore store(path());
        store.SetInt("currentDay", 2);
        store.SetInt("lowest", INT_MIN);
        store.SetFloat("volumePref", 0.7f);
        store.SetFloat("sensitivityValue", 1.4f);
        // Together with the largest float below, this rules out a text form with a fixed number of
        // decimals: 1e-30 would come back as 0.
        store.SetFloat("tiny", 1e-30f);
        store.SetFloat("whole", 3.0f);
        store.SetFloat("largest", 3.4028235e38f);
        store.SetInt("removed", 5);
        store.DeleteKey("removed");
        EXPECT_TRUE(store.Flush());
    }
    // Must exist before the store, because the constructor loads the file and logs while doing so.
    test::LogRecorder log;
    PreferenceStore store(path());
    EXPECT_EQ(store.GetInt("currentDay"), 2);
    EXPECT_EQ(store.GetInt("lowest"), INT_MIN);
    EXPECT_EQ(store.GetFloat("volumePref"), 0.7f);
    EXPECT_EQ(store.GetFloat("sensitivityValue"), 1.4f);
    EXPECT_EQ(store.GetFloat("tiny"), 1e-30f);
    EXPECT_EQ(store.GetFloat("largest"), 3.4028235e38f);
    // A whole float stays a float key (GetInt does not truncate floats).
    EXPECT_EQ(store.GetInt("whole", -1), -1);
    EXPECT_FALSE(store.HasKey("removed"));
    EXPECT_EQ(log.errorCount(), 0);
    // 0.7f widened to double is 0.69999998..., which would not match here: the file has to hold
    // the short decimal that reads back to the same float.
    EXPECT_NE(ReadText(path()).find("\"volumePref\": 0.7"), std::string::npos) << ReadText(path());
}

TEST_F(PreferenceStoreTest, DefaultsAndTypeRules) {
    PreferenceStore store(path());
    EXPECT_FALSE(store.HasKey("currentDay"));
    EXPECT_EQ(store.GetInt("currentDay", 4), 4);
    EXPECT_EQ(store.GetFloat("volumePref", 1.0f), 1.0f);

    store.SetInt("count", 3);
    EXPECT_EQ(store.GetFloat("count", 9.0f), 3.0f);  // an int reads as a float
    store.SetFloat("ratio", 2.5f);
    EXPECT_EQ(store.GetInt("ratio", 7), 7);  // a float never reads as a truncated int
    EXPECT_TRUE(store.HasKey("ratio"));
    store.SetInt("ratio", 1);  // setting replaces the type
    EXPECT_EQ(store.GetInt("ratio", 7), 1);

    test::LogRecorder log;
    // Neither value can be written as a JSON number. Both are refused with one error apiece, and
    // the int 1 set above keeps its value and its type.
    store.SetFloat("ratio", std::numeric_limits<float>::quiet_NaN());
    store.SetFloat("ratio", std::numeric_limits<float>::infinity());
    EXPECT_EQ(log.errorCount(), 2);
    EXPECT_EQ(store.GetInt("ratio", 7), 1);

    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("count"));
}

TEST_F(PreferenceStoreTest, WritesOnlyWhenSomethingChanged) {
    PreferenceStore store(path());
    EXPECT_FALSE(store.dirty());
    store.SetInt("currentDay", 1);
    store.EndFrame();
    ASSERT_TRUE(fs::exists(path()));

    // Removing the file behind the store's back turns it into a detector: it can reappear only if
    // EndFrame writes.
    fs::remove(path());
    store.SetInt("currentDay", 1);  // same value: no change, no write
    store.DeleteKey("absent");
    store.EndFrame();
    EXPECT_FALSE(fs::exists(path()));

    store.SetFloat("volumePref", 0.5f);
    store.EndFrame();
    EXPECT_TRUE(fs::exists(path()));
    // The last change touched volumePref alone, yet currentDay is back too: a write puts out the
    // whole set, not just the changed key.
    EXPECT_EQ(PreferenceStore(path()).GetInt("currentDay"), 1);
}

TEST_F(PreferenceStoreTest, DefaultPathFollowsXdgDataHome) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // Copied, because the setenv calls below may invalidate the pointer getenv returned.
    const std::string savedXdg = oldXdg ? oldXdg : "";
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("XDG_DATA_HOME", "/data/here", 1);
    EXPECT_EQ(PreferenceStore::DefaultPath(), "/data/here/nightgrill/prefs.json");
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    // A relative XDG_DATA_HOME counts as if it were unset, so the path falls back to the one under
    // HOME.
    EXPECT_EQ(PreferenceStore::DefaultPath(), home + "/.local/share/nightgrill/prefs.json");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(PreferenceStore::DefaultPath(), home + "/.local/share/nightgrill/prefs.json");
    // If the variable was not set at the start, the unsetenv above has already restored that
    // state.
    if (oldXdg) ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
}

TEST_F(PreferenceStoreTest, DamagedFileIsSetAsideAndReplaced) {
    struct Case {
        const char* name;
        std::string content;
        // In the last case the file parses as an object, so its one usable entry survives while
        // the others are dropped: 99999999999 does not fit an int and 1e300 does not fit a float.
        int keptDay;  // -1: nothing readable
    };
    const Case cases[] = {
        {"garbage", "\x7f\x01not json at all", -1},
        {"truncated", "{\n  \"currentDay\": 2,\n  \"volumePref\": 0.", -1},
        {"empty", "", -1},
        {"not an object", "[1, 2, 3]", -1},
        {"wrong entry types",
         R"({"currentDay": 2, "volumePref": "loud", "sensitivityValue": null, "x": [1], "y": true,
             "huge": 99999999999, "big": 1e300})",
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::create_directories(fs::path(path()).parent_path());
        WriteText(path(), c.content);
        test::LogRecorder log;
        {
            PreferenceStore store(path());
            EXPECT_TRUE(log.HasError("is damaged"));
            EXPECT_EQ(store.GetInt("currentDay", -1), c.keptDay);
            EXPECT_EQ(store.GetFloat("volumePref", 1.0f), 1.0f);
            // The copy set aside holds the original bytes, so nothing the user had is lost by the
            // repair.
            EXPECT_EQ(ReadText(path() + ".bad"), c.content);
            // Killed before its first frame ends: the repair is on disk already.
            log.Clear();
            // Opened while the first store is still alive and before any Flush or EndFrame, so a
            // load without errors depends on what the first constructor did.
            PreferenceStore reopened(path());
            EXPECT_EQ(log.errorCount(), 0);
            EXPECT_EQ(reopened.GetInt("currentDay", -1), c.keptDay);
        }
        // Also removes the ".bad" file; left in place, it would push the next case to another
        // name.
        fs::remove_all(dir_ / "nightgrill");
    }
}

TEST_F(PreferenceStoreTest, WhatIsNotARegularFileIsMovedAsideUnreadAndNothingIsDeleted) {
    const fs::path folder = fs::path(path()).parent_path();
    const struct {
        const char* name;
        // A function rather than ready data, because the entry can be created only after the loop
        // has made the folder. ASSERT_EQ inside it leaves just the lambda when it fails.
        std::function<void()> make;
    } cases[] = {
        {"a folder", [&] { fs::create_directories(path()); }},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(path().c_str(), 0600), 0); }},          // opening it would wait
        {"a link to /dev/zero", [&] { fs::create_symlink("/dev/zero", path()); }},  // reading it never ends
        {"10 MB of [", [&] { WriteText(path(), std::string(10 * 1024 * 1024, '[')); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::create_directories(folder);
        // An earlier ".bad" folder with a file in it: it must survive, the new one takes a fresh name.
        fs::create_directories(path() + ".bad");
        WriteText(path() + ".bad/keep.txt", "mine");
        c.make();
        test::LogRecorder log;
        {
            PreferenceStore store(path());
            EXPECT_TRUE(log.HasError("is damaged"));
            // ".bad" is taken by the folder above, so the log has to name the next free one.
            EXPECT_TRUE(log.HasError(path() + ".bad.1"));
            store.SetInt("currentDay", 1);
            // Works only if the odd entry was really moved away, since the new file takes its
            // place at the same path.
            EXPECT_TRUE(store.Flush());
        }
        EXPECT_EQ(ReadText(path() + ".bad/keep.txt"), "mine");
        // symlink_status looks at the entry itself and does not follow it, so the moved link is
        // checked as a link.
        EXPECT_TRUE(fs::exists(fs::symlink_status(path() + ".bad.1")));
        EXPECT_EQ(PreferenceStore(path()).GetInt("currentDay"), 1);
        fs::remove_all(folder);
    }
}

TEST_F(PreferenceStoreTest, FailedWriteIsReportedOnceAndRetried) {
    // A regular file where a parent folder is needed makes creating that folder fail for any user,
    // which permission bits would not do for root.
    const fs::path blocker = dir_ / "blocker";
    WriteText(blocker, "a file where the folder should be");
    PreferenceStore store((blocker / "prefs.json").string());
    test::LogRecorder log;
    store.SetInt("currentDay", 1);
    EXPECT_FALSE(store.Flush());
    EXPECT_FALSE(store.Flush());
    // Two failed attempts, one message: a store that retries each frame must not fill the log.
    EXPECT_EQ(log.errorCount(), 1);
    // Staying dirty is what makes the later Flush write without a new SetInt.
    EXPECT_TRUE(store.dirty());
    fs::remove(blocker);
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(PreferenceStore((blocker / "prefs.json").string()).GetInt("currentDay"), 1);
}

// Saves a number that follows the frame count, so there is something new to write as frames pass.
// It goes through current(), the way game code without a pointer to the store would.
struct DaySaver : Component {
    void OnFrame() override { PreferenceStore::current().SetInt("currentDay", int(Time::frameCount())); }
};

// Values set during a frame are on disk when the frame is over, with no exit needed.
TEST_F(PreferenceStoreTest, EngineWritesAtTheEndOfTheFrame) {
    TypeRegistry registry;
    Engine engine(registry);
    PreferenceStore& store = engine.AddModule<PreferenceStore>(path());
    EXPECT_EQ(&PreferenceStore::current(), &store);
    engine.scene().CreateObject("saver")->AddComponent<DaySaver>();
    for (int frame = 0; frame < 3; ++frame) {
        engine.RunFrame(1.0f / 60.0f);
        // Clean right after RunFrame means the store's write came after the component's OnFrame.
        EXPECT_FALSE(store.dirty());
        EXPECT_EQ(PreferenceStore(path()).GetInt("currentDay", -1), store.GetInt("currentDay"));
    }
}

// With no engine store, current() hands out a fallback with an empty path. Flush has no file to
// write there and still reports success.
TEST_F(PreferenceStoreTest, WithoutEngineStoreValuesStayInMemory) {
    PreferenceStore& store = PreferenceStore::current();
    store.SetInt("currentDay", 2);
    EXPECT_EQ(store.GetInt("currentDay"), 2);
    EXPECT_TRUE(store.Flush());
    EXPECT_TRUE(store.path().empty());
    // The fallback is not owned by this test, so its values are cleared rather than left for later
    // users.
    store.DeleteAll();
}

// A child rewrites the store as fast as it can and is killed at random moments. Every time, the
// file must read back whole: no error, a counter that never goes back, and all values from one
// and the same write.
TEST_F(PreferenceStoreTest, KilledWriterAlwaysLeavesReadableFile) {
    constexpr int kFillers = 60;  // makes each write a kilobyte or two
    // The fixed seed repeats the same delays in each run, though where a kill lands still depends
    // on the machine.
    std::minstd_rand timing(12345);
    int lastCounter = -1;
    for (int round = 0; round < 100; ++round) {
        // The child says when its first write is done, so that a slow machine still sees the
        // counter climb; the kill then lands at a random moment of the writes that follow.
        int firstWriteDone[2];
        ASSERT_EQ(::pipe(firstWriteDone), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child must not leave this block, or it would carry on as a second test runner. It
        // ends by _exit or by the kill, so neither TearDown nor exit handlers run in it.
        if (child == 0) {
            Log::SetEcho(false);
            ::close(firstWriteDone[0]);
            PreferenceStore store(path());
            // Continues from the number the previous round left on disk, which is why the counter
            // climbs across rounds.
            for (int counter = store.GetInt("counter", -1) + 1;; ++counter) {
                store.SetInt("counter", counter);
                for (int i = 0; i < kFillers; ++i)
                    store.SetFloat("filler" + std::to_string(i), float(counter) + float(i) * 0.25f);
                // Exit code 3 means a failed write of the file and 4 a failed signal to the
                // parent; the parent prints the code.
                if (!store.Flush()) ::_exit(3);
                if (firstWriteDone[1] >= 0) {
                    const char done = 1;
                    if (::write(firstWriteDone[1], &done, 1) != 1) ::_exit(4);
                    ::close(firstWriteDone[1]);
                    firstWriteDone[1] = -1;
                }
            }
        }
        ::close(firstWriteDone[1]);
        char done = 0;
        // The parent closed its own write end first, so a child that dies early gives end of file,
        // a read of 0, instead of a wait without end.
        ASSERT_EQ(::read(firstWriteDone[0], &done, 1), 1) << "the writer ended before its first write";
        ::close(firstWriteDone[0]);
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 4000)(timing)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Ended by the signal, not by one of its own exits. The waitpid above also guarantees that
        // the writer is gone before the file is opened.
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer failed with exit code " << WEXITSTATUS(status);

        test::LogRecorder log;
        PreferenceStore store(path());
        ASSERT_EQ(log.errorCount(), 0) << "round " << round << ": " << log.lines.front().text;
        // A missing file loads without any error, so the error count alone would not notice it.
        ASSERT_TRUE(store.HasKey("counter")) << "round " << round << ": the file vanished";
        const int counter = store.GetInt("counter");
        ASSERT_GE(counter, lastCounter);
        // Filler i is the counter plus i quarters, such as 7.75 for counter 7 and i 3. Quarters
        // are exact in a float, so plain equality holds, and values mixed from two writes would
        // show.
        for (int i = 0; i < kFillers; ++i)
            ASSERT_EQ(store.GetFloat("filler" + std::to_string(i)), float(counter) + float(i) * 0.25f);
        lastCounter = counter;
    }
    // The first write stores 0, so 100 rounds of at least one write end at 99 or more.
    EXPECT_GE(lastCounter, 99) << "every round adds at least one write";
    // Opening the store cleared the temporary files the killed writers left.
    for (const auto& entry : fs::directory_iterator(fs::path(path()).parent_path()))
        EXPECT_EQ(entry.path().filename(), "prefs.json");
}

}  // namespace
}  // namespace ng
