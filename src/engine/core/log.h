#pragma once

#include <exception>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/signal.h"

namespace zen {

/// In rising order of gravity. An `Exception` was caught and dealt with; an `Unhandled` one reached the frame loop.
enum class LogKind { Info, Warning, Error, Exception, Unhandled };

struct LogLine {
  LogKind kind;
  std::string text;
};

/// Where the engine's log goes. A slot.
struct LogOutput {
  /// Lines of this kind and graver ones are printed to standard error.
  LogKind printFrom = LogKind::Info;
  Signal<const LogLine&> Written;
};

/// The engine's log. Each function takes a finished text, or a format and its arguments.
namespace Log {

void Write(LogKind kind, std::string_view text);

inline void Info(std::string_view text) { Write(LogKind::Info, text); }
inline void Warning(std::string_view text) { Write(LogKind::Warning, text); }
inline void Error(std::string_view text) { Write(LogKind::Error, text); }
inline void Exception(const std::exception& exception) { Write(LogKind::Exception, exception.what()); }

template <class First, class... Rest>
void Info(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
  Info(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}

template <class First, class... Rest>
void Warning(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
  Warning(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}

template <class First, class... Rest>
void Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
  Error(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}

}  // namespace Log
}  // namespace zen
