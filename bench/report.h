#pragma once

#include <cstdio>
#include <string_view>

#include <fmt/format.h>

namespace zen::bench {

/// One line of the table.
inline void Report(std::string_view what, std::string_view measured, std::string_view reach, bool reached) {
  fmt::print("{:<38} {:<48} {:<26} {}\n", what, measured, reach, reached ? "ok" : "MISSED");
  std::fflush(stdout);
}

}  // namespace zen::bench
