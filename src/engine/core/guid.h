#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/random.h"

namespace zen {

/// `Slot<GuidSource>()` feeds Guid::New. It is apart from the games' generator, whose reseeding must repeat no id.
struct GuidSource : Random {};

/// A 128-bit identifier; all zeros by default.
struct Guid {
  /// In the order in which the text shows them.
  std::array<std::uint8_t, 16> bytes{};

  /// A random (version 4) identifier.
  static Guid New();
  /// 32 hexadecimal digits in either case, with or without the dashes.
  static std::optional<Guid> Parse(std::string_view text);

  bool IsEmpty() const { return *this == Guid{}; }
  /// Lower case, in groups of 8-4-4-4-12.
  std::string ToString() const;
  auto operator<=>(const Guid&) const = default;
};

}  // namespace zen
