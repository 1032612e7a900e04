#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "driver/driver_error.h"
#include "engine/core/geometry.h"
#include "engine/core/text.h"

namespace zen {

/// The words of a command, taken from left to right. What is missing or malformed throws DriverError.
class Arguments {
 public:
  explicit Arguments(std::string_view line) : rest_(line) {}

  bool IsEmpty() const { return IsBlank(rest_); }
  void ExpectEnd() const;

  std::string_view Word(std::string_view what);
  /// All that is left, after the one space that sets it apart.
  std::string_view Rest(std::string_view what);
  Vec2 Point();

  template <class T>
  T Number(std::string_view what, T min, T max) {
    const std::string_view word = Word(what);
    const std::optional<T> number = ParseNumber<T>(word);
    if (number && *number >= min && *number <= max) return *number;
    throw DriverError(fmt::format("Expected {} from {} to {}, not \"{}\"", what, min, max, word));
  }

 private:
  std::string_view rest_;
};

}  // namespace zen
