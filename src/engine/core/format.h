#pragma once

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/date_format.h"
#include "engine/core/date_time.h"
#include "engine/core/enum_names.h"

namespace zen {

namespace detail {
/// Lays out a number, given as fmt prints it by default, by a pattern.
std::string LayOutNumber(std::string_view printed, std::string_view pattern);
}  // namespace detail

/// A number by a pattern, always with "." for the point and "," between groups; halves round away from zero.
///   ""           the shortest text that reads back the same: 3, 0.1, 1E+20
///   "n0", "N2"   grouped, with that many decimals (two when unsaid)
///   "F1"         the same, not grouped
///   "D3"         at least that many digits
///   "00", "0.##", "#,0"   a picture: "0" is a digit, "#" a digit if needed; text around it is kept
template <class Number>
  requires std::integral<Number> || std::floating_point<Number>
std::string FormatNumber(Number number, std::string_view pattern = {}) {
  return detail::LayOutNumber(fmt::to_string(number), pattern);
}

/// A text as it is, "True" or "False", an enumeration's name, or a number or date by the pattern.
template <class Value>
std::string ToText(const Value& value, std::string_view pattern = {}) {
  if constexpr (std::same_as<Value, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::same_as<Value, char>) {
    return {value};
  } else if constexpr (NamedEnum<Value>) {
    return EnumName(value);
  } else if constexpr (std::same_as<Value, DateTime>) {
    return FormatDate(value, pattern);
  } else if constexpr (std::is_arithmetic_v<Value>) {
    return FormatNumber(value, pattern);
  } else {
    return std::string(value);
  }
}

/// A value for a mask. It refers to the value, so it lives no longer than the call it is made for.
class MaskArgument {
 public:
  template <class Value>
  explicit MaskArgument(const Value& value)
      : value_(&value), print_([](const void* erased, std::string_view pattern) {
          return ToText(*static_cast<const Value*>(erased), pattern);
        }) {}

  std::string Print(std::string_view pattern) const { return print_(value_, pattern); }

 private:
  const void* value_;
  std::string (*print_)(const void*, std::string_view);
};

std::string FillMask(std::string_view mask, std::span<const MaskArgument> arguments);

/// Fills the places "{0}", "{1:00}", "{0,3}" (padded on the left) of a mask; "{{" and "}}" are braces. Masks come
/// from language tables, so a place that is malformed or has no value is left as written instead of failing.
std::string FormatMask(std::string_view mask, const auto&... values) {
  return FillMask(mask, std::array<MaskArgument, sizeof...(values)>{MaskArgument(values)...});
}

}  // namespace zen
