/*
 * Logs the same two lines with verbosity off and then on, and compares what stderr captured with
 * the levels a subscriber saw.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace ng {
namespace {

// Debug lines reach every subscriber (the console) but reach stderr only when verbose.
TEST(LogTest, DebugLinesAreEchoedOnlyWhenVerbose) {
    std::vector<LogLevel> seen;
    const int id = Log::Subscribe([&](const LogMessage& m) { seen.push_back(m.level); });
    const auto echoed = [](bool verbose) {
        Log::SetVerbose(verbose);
        testing::internal::CaptureStderr();
        Log::Debug("door distance 0.6");
        Log::Info("plain line");
        return testing::internal::GetCapturedStderr();
    };
    const std::string quiet = echoed(false);
    const std::string verbose = echoed(true);
    // Verbosity and subscriptions belong to Log itself and would outlast this test. The callback
    // holds a reference to the local vector, so it must be removed before returning.
    Log::SetVerbose(false);
    Log::Unsubscribe(id);

    EXPECT_EQ(quiet, "plain line\n");
    EXPECT_EQ(verbose, "door distance 0.6\nplain line\n");
    EXPECT_EQ(seen,
              (std::vector<LogLevel>{LogLevel::Debug, LogLevel::Info, LogLevel::Debug, LogLevel::Info}));
}

}  // namespace
}  // namespace ng
