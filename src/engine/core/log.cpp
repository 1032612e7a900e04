/*
 * Formats a log line for standard error and hands it to the subscribers of `LogOutput`. Without a
 * running `Runtime` there is no slot to ask, so the line is printed whatever its kind.
 */
#include "engine/core/log.h"

#include <array>
#include <cstdio>

#include "engine/core/runtime.h"

namespace zen {
namespace {

void Print(LogKind kind, std::string_view text) {
  // Indexed by `LogKind`, so both must keep the same order.
  static constexpr std::array kPrefixes{"info", "warning", "error", "exception", "unhandled exception"};
  const std::string line = fmt::format("{}: {}\n", kPrefixes[static_cast<std::size_t>(kind)], text);
  // Not fmt::print, which throws when standard error is closed or full.
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

void Log::Write(LogKind kind, std::string_view text) {
  if (!Runtime::Exists()) return Print(kind, text);
  const auto& output = Slot<LogOutput>();
  if (kind >= output.printFrom) Print(kind, text);
  // Raised also for lines below `printFrom`.
  output.Written.Raise({kind, std::string(text)});
}

}  // namespace zen
