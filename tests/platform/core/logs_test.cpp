/*
 * Checks which log messages get through for a given level, override and debug setting, and how a
 * named group adds its prefix and its own switch.
 */
#include "platform/core/logs.h"

#include "support/platform/platform_test.h"

namespace zen {
namespace {

using LogsTest = PlatformTest;

TEST_F(LogsTest, TheLargerOfLevelAndOverrideCounts) {
  // Logs one message of each kind and joins what came out, so a missing letter names the level
  // that was held back.
  const auto written = [this] {
    log_.clear();
    Logs::Failure(std::runtime_error("x"), "e");
    Vantor::Logger::LogWarning("w");
    Logs::Info("{}", 'i');
    Vantor::Logger::LogVerbose("v");
    std::string texts;
    for (const LogLine& line : log_) texts += line.text;
    return texts;
  };
  EXPECT_EQ(written(), "ex");
  Logs::SetLogLevel(LogLevel::None);
  // The exception itself is written even at None; its accompanying text "e" is not.
  EXPECT_EQ(written(), "x");
  SDK::Settings().SetDebugLogsEnabled(true);
  Vantor::Logger::SetLogLevelOverride(LogLevel::Warning);
  EXPECT_EQ(written(), "exwi");
  EXPECT_EQ(log_.at(2).kind, LogKind::Warning);
  Vantor::Logger::SetLogLevelOverride(LogLevel::Verbose);
  SDK::Settings().SetDebugLogsEnabled(false);
  EXPECT_EQ(written(), "exwiv");
  // Switched off a moment ago, but the verbose override still counts as enabled.
  EXPECT_TRUE(SDK::Settings().DebugLogsEnabled());
}

TEST_F(LogsTest, AGroupHasItsOwnPrefixAndSwitch) {
  Logs::LogGroup("net").SetPrefix("[Net] ");
  Logs::LogGroup("net").Error()->Log("down");
  EXPECT_EQ(log_.back().text, "[Net] down");
  // An empty result means the group does not write at this level, so callers test it before
  // logging.
  EXPECT_FALSE(Logs::LogGroup("net").Info());
  Logs::LogGroup("net").SetEnabled(false);
  EXPECT_FALSE(Logs::LogGroup("net").Error());
  EXPECT_TRUE(Logs::LogGroup("other").Error());
}

}  // namespace
}  // namespace zen
