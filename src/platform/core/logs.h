#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/core/log.h"

namespace zen {

enum class LogLevel { None, Error, Warning, Info, Verbose };

class ILogger {
 public:
  virtual ~ILogger() = default;
  virtual void Log(std::string_view message) = 0;
};

/// Writes to one channel of the engine's log.
template <LogKind Kind>
class ChannelLogger final : public ILogger {
 public:
  void Log(std::string_view message) override { Log::Write(Kind, message); }
};

using ErrorLogger = ChannelLogger<LogKind::Error>;
using WarningLogger = ChannelLogger<LogKind::Warning>;
using SimpleLogger = ChannelLogger<LogKind::Info>;

class PrefixLogger final : public ILogger {
 public:
  void Log(std::string_view message) override;

  ILogger* Logger = nullptr;
  std::string Prefix;
};

/// The loggers of one component, with a switch and a prefix of their own. Each is null when its level or the group is
/// off, and is good only until the group's next one is asked for.
class LogGroup {
 public:
  explicit LogGroup(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  const std::string& Prefix() const { return logger_.Prefix; }
  void SetPrefix(std::string prefix) { logger_.Prefix = std::move(prefix); }

  ILogger* Error() { return At(LogLevel::Error); }
  ILogger* Warning() { return At(LogLevel::Warning); }
  ILogger* Info() { return At(LogLevel::Info); }
  ILogger* Verbose() { return At(LogLevel::Verbose); }

 private:
  ILogger* At(LogLevel level);

  std::string name_;
  bool enabled_ = true;
  PrefixLogger logger_;
};

/// The platform's level-gated log, for finished texts.
namespace Vantor::Logger {

/// The larger of the configured level (at first Error) and the override (at first None).
zen::LogLevel LogLevel();
void SetLogLevel(zen::LogLevel level);
void SetLogLevelOverride(zen::LogLevel level);

void LogError(std::string_view message);
void LogWarning(std::string_view message);
void Log(std::string_view message);
void LogVerbose(std::string_view message);

}  // namespace Vantor::Logger

/// The same log, for texts that are built only when they will be written: `Logs::Info("[VNTSDK] {} left", count)`.
/// Where even the arguments are costly: `if (auto* log = Logs::Info()) log->Log(...)`.
namespace Logs {

using Vantor::Logger::LogLevel;
using Vantor::Logger::SetLogLevel;

/// The level's logger, or null while the level is off.
ILogger* At(zen::LogLevel level);
inline ILogger* Error() { return At(zen::LogLevel::Error); }
inline ILogger* Warning() { return At(zen::LogLevel::Warning); }
inline ILogger* Info() { return At(zen::LogLevel::Info); }
inline ILogger* Verbose() { return At(zen::LogLevel::Verbose); }

/// The group of that name, made on the first request.
zen::LogGroup& LogGroup(const std::string& name);

void Write(ILogger* logger, fmt::string_view format, fmt::format_args arguments);

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Error(), format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Warning(), format, fmt::make_format_args(args...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Info(), format, fmt::make_format_args(args...));
}

template <class... Args>
void Verbose(fmt::format_string<Args...> format, Args&&... args) {
  Write(Verbose(), format, fmt::make_format_args(args...));
}

/// For an exception that is swallowed: an error line that explains it, then the exception, whatever the level.
template <class... Args>
void Failure(const std::exception& exception, fmt::format_string<Args...> format, Args&&... args) {
  Write(Error(), format, fmt::make_format_args(args...));
  Log::Exception(exception);
}

}  // namespace Logs

namespace LoggerExtensions {
inline bool Enabled(const ILogger* logger) { return logger != nullptr; }
}  // namespace LoggerExtensions

}  // namespace zen
