#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver/driver.h"
#include "engine/core/log.h"
#include "support/engine/temporary_folder.h"

namespace zen {

/// Plays the whole app in a new data folder, with a fixed seed, from 2026-03-15 10:00 UTC in the UTC zone.
/// The test fails on any exception that nothing handled and that it did not take from the driver.
class JourneyTest : public testing::Test, public Object {
 protected:
  JourneyTest();
  ~JourneyTest() override;

  /// The driver of the running app. The first call starts it, so set `options_` and the configuration before.
  Driver& Play();
  /// Runs before the first frame of every start: the place to register a scene, store a preference or swap a stand-in.
  virtual void Prepare() {}
  /// A JSON object whose members replace those of the shipped remote configuration, from the next start on.
  void SetRemoteConfig(std::string_view json);

  /// Both end the app, unless it has quit by itself. The next `Play` starts it on the same folder, `closedFor` later.
  void Quit(Seconds closedFor = 0s);
  void Kill(Seconds closedFor = 0s);
  void Restart(Seconds closedFor = 0s);
  void RestartAsIfKilled(Seconds closedFor = 0s);

  /// Lets the animations of a screen that opens or closes finish.
  void Settle() { Play().Wait(1s); }
  /// Taps the control, or presses the back key, and lets what that opens or closes settle.
  void Press(std::string_view name) {
    Play().Tap(name);
    Settle();
  }
  void PressBack() {
    Play().PressKey(Key::Back);
    Settle();
  }
  bool Shows(std::string_view name) { return Play().Look().Named(name) != nullptr; }
  bool ShowsText(std::string_view text) { return Play().Look().WithText(text) != nullptr; }
  /// Of the topmost visible node of that name. Throws when there is none.
  std::string TextOf(std::string_view name);
  /// Empty when no screen is open.
  std::string TopScreen();
  /// Waits, for ten seconds at the most, until the lobby is the top screen.
  void AwaitLobby();
  bool Logged(std::string_view text) const;

  AppOptions options_;
  std::vector<LogLine> log_;

 private:
  void End(void (Driver::*ending)(), Seconds closedFor);

  TemporaryFolder folder_;
  std::optional<Driver> driver_;
};

}  // namespace zen
