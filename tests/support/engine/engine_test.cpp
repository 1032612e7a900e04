/*
 * Gives each test an engine of its own and moves it on by frames. Start makes the runtime, turns
 * its clock virtual, opens the data folder and listens to the log; the constructor and Restart
 * both go through it. The other methods reach the engine through `Slot`, so they need the runtime
 * that Start made.
 */
#include "support/engine/engine_test.h"

#include <algorithm>
#include <cstdlib>
#include <thread>
#include <utility>

#include "engine/core/frame_loop.h"
#include "engine/core/jobs.h"
#include "engine/system/data_folder.h"
#include "engine/system/web_requests.h"

namespace zen {

EngineTest::EngineTest() { Start(std::chrono::sys_days{2026y / 3 / 15} + 10h); }

EngineTest::~EngineTest() {
  // The check comes after the teardown, so whatever that still logs as unhandled counts too.
  runtime_.reset();
  EXPECT_THAT(unhandled_, testing::IsEmpty());
}

void EngineTest::Start(std::chrono::sys_time<Ticks> utc) {
  runtime_.emplace();
  Slot<Clock>().MakeVirtual(utc);
  Slot<Clock>().SetUtcOffset(0s);
  Slot<DataFolder>().Open(dataFolder_.Path());
  auto& output = Slot<LogOutput>();
  // The variable only has to exist: even an empty value prints from Info upwards.
  output.printFrom = std::getenv("ZENTILE_TEST_LOG") ? LogKind::Info : LogKind::Unhandled;
  output.Written.Connect(*this, [this](const LogLine& line) {
    log_.push_back(line);
    if (line.kind == LogKind::Unhandled) unhandled_.push_back(line.text);
  });
}

// `log_` and `unhandled_` are kept, so lines from before the restart still count.
void EngineTest::Restart() {
  const auto utc = Slot<Clock>().Utc();
  Slot<FrameLoop>().Quit();
  runtime_.reset();
  Start(utc);
}

void EngineTest::RunFrames(int count, std::chrono::milliseconds patience) {
  for (int frame = 0; frame < count; ++frame) {
    Slot<WebRequests>().WaitForAnswers(patience);
    Slot<Jobs>().WaitForResults(patience);
    Slot<FrameLoop>().RunFrame();
  }
}

bool EngineTest::RunInRealTimeUntil(const std::function<bool()>& condition) {
  // The limit is ten real seconds, as the virtual clock does not measure them.
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    RunFrames();
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

void EngineTest::RunFor(Seconds span, std::chrono::milliseconds patience) {
  // Rounds up: a span of two and a half frames runs three.
  RunFrames(static_cast<int>(std::ceil(span / Clock::kVirtualFrame)), patience);
}

void EngineTest::PauseFor(Seconds span) {
  Slot<FrameLoop>().SetPaused(true);
  Slot<Clock>().Skip(span);
  Slot<FrameLoop>().SetPaused(false);
}

void EngineTest::UnloadScene() {
  Slot<Stage>().RegisterScene("Empty", [](Node&) {});
  Slot<Stage>().LoadScene("Empty");
  RunFrames();
}

int EngineTest::CountLogged(std::string_view text) const {
  return static_cast<int>(
      std::ranges::count_if(log_, [text](const LogLine& line) { return line.text.find(text) != std::string::npos; }));
}

std::vector<std::string> EngineTest::TakeUnhandled() { return std::exchange(unhandled_, {}); }

}  // namespace zen
