/*
 * Gives a test one app that can be ended and started again on the same folder. Play creates the
 * driver on first use, and End destroys it after carrying the clock and the seed over into
 * `options_` for the next run. The log lines gather in `log_` across restarts.
 */
#include "support/app/journey_test.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/text.h"

namespace zen {

JourneyTest::JourneyTest() {
  // The data lies in a subfolder, so the config.json that SetRemoteConfig writes stays beside it.
  options_ = {.dataFolder = folder_.Path() / "data", .seed = 1, .clock = std::chrono::sys_days{2026y / 3 / 15} + 10h};
}

// Ending the app here also checks the last run for unhandled exceptions.
JourneyTest::~JourneyTest() { Quit(); }

Driver& JourneyTest::Play() {
  if (driver_) return *driver_;
  return driver_.emplace(options_, [this] {
    Slot<Clock>().SetUtcOffset(0s);
    auto& output = Slot<LogOutput>();
    // The variable's mere presence counts, whatever its value.
    output.printFrom = std::getenv("ZENTILE_TEST_LOG") ? LogKind::Info : LogKind::Unhandled;
    output.Written.Connect(*this, [this](const LogLine& line) { log_.push_back(line); });
    Prepare();
  });
}

void JourneyTest::SetRemoteConfig(std::string_view json) {
  options_.config = folder_.Path() / "config.json";
  Files().Write(*options_.config, json);
}

void JourneyTest::Quit(Seconds closedFor) { End(&Driver::Quit, closedFor); }

void JourneyTest::Kill(Seconds closedFor) { End(&Driver::Kill, closedFor); }

void JourneyTest::Restart(Seconds closedFor) {
  Quit(closedFor);
  Play();
}

void JourneyTest::RestartAsIfKilled(Seconds closedFor) {
  Kill(closedFor);
  Play();
}

void JourneyTest::End(void (Driver::*ending)(), Seconds closedFor) {
  if (!driver_) return;
  // An app that quit by itself is not ended twice, but its exceptions are still checked below.
  if (driver_->IsRunning()) (*driver_.*ending)();
  EXPECT_THAT(driver_->TakeExceptions(), testing::IsEmpty());
  // Has to be read before the driver is reset.
  options_.clock = driver_->Utc() + std::chrono::round<Ticks>(closedFor);
  // A new run draws other numbers, or a game dealt anew would pass for one that was restored.
  if (options_.seed) ++*options_.seed;
  driver_.reset();
}

std::string JourneyTest::TextOf(std::string_view name) {
  const ScreenView view = Play().Look();
  if (const NodeView* node = view.Named(name)) return node->text;
  throw DriverError(fmt::format("No visible node is named {}", name));
}

std::string JourneyTest::TopScreen() {
  const ScreenView view = Play().Look();
  return view.screens.empty() ? "" : view.screens.back();
}

void JourneyTest::AwaitLobby() {
  for (int tries = 0; tries < 20 && TopScreen() != "LobbyScreen"; ++tries) Play().Wait(0.5s);
}

bool JourneyTest::Logged(std::string_view text) const {
  return std::ranges::any_of(log_, [text](const LogLine& line) { return Contains(line.text, text); });
}

}  // namespace zen
