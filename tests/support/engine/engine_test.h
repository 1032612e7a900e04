#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/scene/stage.h"
#include "support/engine/temporary_folder.h"

namespace zen {

/// A fresh engine on the virtual clock, at 2026-03-15 10:00 UTC in the UTC zone. The test fails on any exception that
/// nothing handled and that it did not take. As an `Object`, it can own subscriptions and coroutines.
class EngineTest : public testing::Test, public Object {
 protected:
  EngineTest();
  ~EngineTest() override;

  /// Quits, and starts a new engine at the same date and time, on the same data folder.
  void Restart();

  /// Before each frame, the web requests and the jobs under way are given time to finish, each once: as much as the
  /// driver gives them, or more for work that a machine busy with other tests may take longer over.
  static void RunFrames(int count = 1, std::chrono::milliseconds patience = std::chrono::seconds(2));
  static void RunFor(Seconds span, std::chrono::milliseconds patience = std::chrono::seconds(2));
  /// For waiting on another thread, such as a server's: runs frames until `condition` holds; false if it never does.
  static bool RunInRealTimeUntil(const std::function<bool()>& condition);
  /// Spends that long in the background.
  static void PauseFor(Seconds span);

  static Node& Scene() { return Slot<Stage>().Scene(); }
  /// Replaces the scene with an empty one, which takes a frame.
  static void UnloadScene();

  /// How many lines of the log hold `text`.
  int CountLogged(std::string_view text) const;
  bool Logged(std::string_view text) const { return CountLogged(text) > 0; }
  /// The texts of the unhandled exceptions since the last call.
  std::vector<std::string> TakeUnhandled();

  std::vector<LogLine> log_;

 private:
  void Start(std::chrono::sys_time<Ticks> utc);

  std::vector<std::string> unhandled_;
  TemporaryFolder dataFolder_;
  std::optional<Runtime> runtime_;
};

}  // namespace zen
