#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/text.h"

namespace zen {

/// An enumeration names its members with a function declared beside it (a friend, if it is nested in a class):
///
///     constexpr auto EnumNames(Size) { return std::array{"Small", "Large"}; }             // values 0, 1, ...
///     constexpr auto EnumNames(Edge) { return std::array{std::pair{Edge::Top, "Top"}}; }  // any values
template <class Enum>
concept NamedEnum = std::is_enum_v<Enum> && requires { EnumNames(Enum{}); };

/// Every member with its name, in declared order.
template <NamedEnum Enum>
constexpr auto EnumMembers() {
  constexpr auto kNames = EnumNames(Enum{});
  std::array<std::pair<Enum, std::string_view>, kNames.size()> members;
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if constexpr (std::is_convertible_v<decltype(kNames[i]), std::string_view>) {
      members[i] = {static_cast<Enum>(i), kNames[i]};
    } else {
      members[i] = kNames[i];
    }
  }
  return members;
}

template <NamedEnum Enum>
constexpr std::optional<std::string_view> FindEnumName(Enum value) {
  for (const auto& [member, name] : EnumMembers<Enum>()) {
    if (member == value) return name;
  }
  return std::nullopt;
}

/// The member's name; the number, for a value that is no member.
template <NamedEnum Enum>
std::string EnumName(Enum value) {
  const auto name = FindEnumName(value);
  return name ? std::string(*name) : std::to_string(static_cast<std::underlying_type_t<Enum>>(value));
}

/// The member of that name, in either case.
template <NamedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view text) {
  for (const auto& [member, name] : EnumMembers<Enum>()) {
    if (EqualsIgnoringCase(name, text)) return member;
  }
  return std::nullopt;
}

}  // namespace zen
