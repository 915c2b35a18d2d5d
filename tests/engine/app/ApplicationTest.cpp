/*
 * Checks which addresses Application::OpenURL accepts and what the launched program receives. In
 * place of a browser the fixture installs a small shell script that writes its arguments to a
 * file, and the tests read that file back. The launcher runs as a process of its own, so
 * RecordedArguments waits for the file to appear. The launcher setting is shared by the whole
 * program, which is why TearDown puts the default back.
 */
#include "engine/app/Application.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "support/LogRecorder.h"

namespace ng {
namespace {

namespace fs = std::filesystem;

// Stands in for the browser launcher: a script that writes its argument count and arguments.
class ApplicationOpenURLTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Process id and test name keep the folders of tests running side by side apart; a
        // leftover folder of the same name is removed first.
        dir_ = fs::temp_directory_path() / ("ng-openurl-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        const fs::path script = dir_ / "launcher";
        // The script writes to args.tmp and then renames it, so once args exists it is complete
        // and the waiting test cannot read half of it.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \""
                              << (dir_ / "args.tmp").string() << "\"\nmv \"" << (dir_ / "args.tmp").string()
                              << "\" \"" << (dir_ / "args").string() << "\"\n";
        fs::permissions(script, fs::perms::owner_all);
        Application::SetBrowserLauncher(script.string());
    }
    void TearDown() override {
        Application::SetBrowserLauncher("xdg-open");
        fs::remove_all(dir_);
    }

    // What the launcher received, once it has run (empty when it never ran).
    std::string RecordedArguments(std::chrono::milliseconds wait = std::chrono::seconds(10)) {
        // The long limit is reached only when the launcher never runs; otherwise the loop ends as
        // soon as the file is there. A missing file yields an empty string.
        const auto deadline = std::chrono::steady_clock::now() + wait;
        while (!fs::exists(dir_ / "args") && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::ifstream in(dir_ / "args");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path dir_;
};

TEST_F(ApplicationOpenURLTest, PassesAddressAsOneUninterpretedArgument) {
    test::LogRecorder log;
    const std::string address =
        "https://example.org/?q=$(touch" + (dir_ / "pwned").string() + ");x=`id`&y='1'|;";
    ASSERT_TRUE(Application::OpenURL(address));
    // The leading 1 is the argument count: quotes, ampersand and semicolon have not split the
    // address or been altered.
    EXPECT_EQ(RecordedArguments(), "1\n" + address + "\n");
    EXPECT_FALSE(fs::exists(dir_ / "pwned"));
    EXPECT_EQ(log.errorCount(), 0);
}

TEST_F(ApplicationOpenURLTest, AcceptsHttpInAnyCase) {
    ASSERT_TRUE(Application::OpenURL("HTTP://example.org/页面"));
    EXPECT_EQ(RecordedArguments(), "1\nHTTP://example.org/页面\n");
}

TEST_F(ApplicationOpenURLTest, RefusesEverythingButWebAddresses) {
    for (const char* address :
         {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.org", "", "http://",
          "https:/example.org", "-https://example.org", "httpx://example.org", "https://example.org/a b",
          "https://example.org\n--help"}) {
        // A fresh recorder for each address, so an error logged for an earlier one cannot satisfy
        // the check.
        test::LogRecorder log;
        EXPECT_FALSE(Application::OpenURL(address)) << address;
        EXPECT_TRUE(log.HasError("only http:// and https://")) << address;
    }
    // One check after the loop covers all the addresses. That nothing was launched can only be
    // seen by waiting, so the wait is kept short.
    EXPECT_EQ(RecordedArguments(std::chrono::milliseconds(200)), "");
}

TEST_F(ApplicationOpenURLTest, MissingLauncherIsReported) {
    Application::SetBrowserLauncher((dir_ / "no-such-program").string());
    test::LogRecorder log;
    // A failed start is known by the time the call returns, so the result can be false.
    EXPECT_FALSE(Application::OpenURL("https://example.org"));
    EXPECT_TRUE(log.HasError("could not start"));
}

}  // namespace
}  // namespace ng
