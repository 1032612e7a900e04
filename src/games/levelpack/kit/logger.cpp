/*
 * Writes tagged lines to the engine's log and appends them to a text label through one registered
 * Logger. That logger is registered by its own OnCreate or by an earlier call to Instance,
 * whichever comes first, and either way starts listening to the log once. Through that event only
 * exceptions and unhandled errors reach the label.
 */
#include "games/levelpack/kit/logger.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/runtime.h"
#include "engine/scene/node.h"
#include "engine/scene/stage.h"

namespace zen::levelpack {
namespace {

struct Registration {
  Ref<Logger> instance;
};

// Clamping first keeps each channel to two hex digits: 0.5 gives 128, and 1.2 gives 255.
int Channel(float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

std::string Line(std::string_view tag, std::string_view message) { return fmt::format("[{}] {}", tag, message); }

}  // namespace

// The stage is searched only while no logger is registered. The result may be null, so callers
// test it.
Logger* Logger::Instance() {
  Ref<Logger>& instance = Slot<Registration>().instance;
  if (!instance) {
    if (Logger* found = Slot<Stage>().Find<Logger>()) {
      instance = *found;
      found->Initialize();
    }
  }
  return instance.Get();
}

// The first logger keeps the registration; a second one only warns and does not listen. Finding
// itself registered is normal, since Instance may have come first.
void Logger::OnCreate() {
  Ref<Logger>& instance = Slot<Registration>().instance;
  if (!instance) {
    instance = *this;
    Initialize();
  } else if (instance.Get() != this) {
    zen::Log::Warning("[Logger] There is more than one Logger in the scene.");
  }
}

// The handler leaves the log's event with the logger.
void Logger::Initialize() {
  // The exchange sets the flag and returns its old value, so a second call cannot connect again
  // and show each exception twice.
  if (std::exchange(listening_, true)) return;
  Slot<LogOutput>().Written.Connect(*this, [this](const LogLine& line) { OnLogMessage(line); });
}

// The engine's log gets the line first, so it is written there even when no logger exists.
void Logger::Log(std::string_view tag, std::string_view message) {
  const std::string line = Line(tag, message);
  zen::Log::Info(line);
  if (Logger* logger = Instance()) logger->AddLogToText(line);
}

void Logger::LogWarning(std::string_view tag, std::string_view message) {
  const std::string line = Line(tag, message);
  zen::Log::Warning(line);
  if (Logger* logger = Instance()) logger->AddWarningLogToText(line);
}

void Logger::LogError(std::string_view tag, std::string_view message) {
  const std::string line = Line(tag, message);
  zen::Log::Error(line);
  if (Logger* logger = Instance()) logger->AddErrorLogToText(line);
}

// Alpha comes last: opaque red gives color=#FF0000FF.
std::string Logger::AddColorTags(std::string_view text, Color colour) {
  return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", Channel(colour.r), Channel(colour.g),
                     Channel(colour.b), Channel(colour.a), text);
}

void Logger::AddLogToText(std::string_view log) {
  if (logText) logText->SetText(logText->Text() + "\n" + std::string(log));
}

void Logger::AddWarningLogToText(std::string_view log) {
  if (!logText) return;
  AddLogToText(enableTextColor ? AddColorTags(log, warningColor) : std::string(log));
}

// A missing label is handled by AddLogToText.
void Logger::AddErrorLogToText(std::string_view log) {
  AddLogToText(enableTextColor ? AddColorTags(log, errorColor) : std::string(log));
}

void Logger::OnLogMessage(const LogLine& line) {
  // Other kinds are dropped because Log, LogWarning and LogError append their own lines, which
  // would otherwise appear twice.
  if (line.kind != LogKind::Exception && line.kind != LogKind::Unhandled) return;
  // The engine keeps no stack trace with its lines: the trace is empty.
  const std::string stackTrace;
  AddErrorLogToText(line.text + "\n" + stackTrace);
}

}  // namespace zen::levelpack
