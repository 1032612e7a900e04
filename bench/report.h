#pragma once

#include <cstdio>
#include <string_view>

#include <fmt/format.h>

namespace zen::bench {

/// One line of the table, with a verdict of its own.
inline void ReportVerdict(std::string_view what, std::string_view measured, std::string_view reach,
                          std::string_view verdict) {
  fmt::print("{:<38} {:<48} {:<26} {}\n", what, measured, reach, verdict);
  std::fflush(stdout);
}

inline void Report(std::string_view what, std::string_view measured, std::string_view reach, bool reached) {
  ReportVerdict(what, measured, reach, reached ? "ok" : "MISSED");
}

}  // namespace zen::bench
