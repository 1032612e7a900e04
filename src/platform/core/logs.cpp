/*
 * Gates messages by level and hands those that pass to one of three channel loggers. Logs::At
 * decides for the plain functions, the formatting templates and the named groups alike, from one
 * shared LogState. A null logger means the level is off.
 */
#include "platform/core/logs.h"

#include <algorithm>
#include <map>

#include "engine/core/runtime.h"

namespace zen {
namespace {

struct LogState {
  LogLevel level = LogLevel::Error;
  LogLevel levelOverride = LogLevel::None;
  ErrorLogger errors;
  WarningLogger warnings;
  SimpleLogger notes;
  std::map<std::string, LogGroup> groups;
};

void WriteAt(LogLevel level, std::string_view message) {
  if (ILogger* logger = Logs::At(level)) logger->Log(message);
}

}  // namespace

void PrefixLogger::Log(std::string_view message) {
  if (Logger) Logger->Log(std::string(Prefix).append(message));
}

// The levels of a group share one logger_, and each call rebinds it: after Error() and then
// Info(), with both on, the first pointer writes to the info channel too.
ILogger* LogGroup::At(LogLevel level) {
  logger_.Logger = enabled_ ? Logs::At(level) : nullptr;
  return logger_.Logger ? &logger_ : nullptr;
}

LogLevel Vantor::Logger::LogLevel() {
  const auto& state = Slot<LogState>();
  // The override can raise the level but not lower it: Error with an override of Info gives Info,
  // while Verbose stays Verbose.
  return std::max(state.level, state.levelOverride);
}

void Vantor::Logger::SetLogLevel(zen::LogLevel level) { Slot<LogState>().level = level; }
void Vantor::Logger::SetLogLevelOverride(zen::LogLevel level) { Slot<LogState>().levelOverride = level; }

void Vantor::Logger::LogError(std::string_view message) { WriteAt(LogLevel::Error, message); }
void Vantor::Logger::LogWarning(std::string_view message) { WriteAt(LogLevel::Warning, message); }
void Vantor::Logger::Log(std::string_view message) { WriteAt(LogLevel::Info, message); }
void Vantor::Logger::LogVerbose(std::string_view message) { WriteAt(LogLevel::Verbose, message); }

ILogger* Logs::At(zen::LogLevel level) {
  if (LogLevel() < level) return nullptr;
  auto& state = Slot<LogState>();
  if (level == LogLevel::Error) return &state.errors;
  if (level == LogLevel::Warning) return &state.warnings;
  return &state.notes;
}

LogGroup& Logs::LogGroup(const std::string& name) {
  // A known name keeps its group, switch and prefix included. Map nodes do not move, so a held
  // reference survives later additions.
  return Slot<LogState>().groups.try_emplace(name, name).first->second;
}

void Logs::Write(ILogger* logger, fmt::string_view format, fmt::format_args arguments) {
  if (logger) logger->Log(fmt::vformat(format, arguments));
}

}  // namespace zen
