#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json_codec.h"

namespace zen {

/// An exact decimal number, for money: a 96-bit whole number and up to 28 places. It remembers its trailing zeros.
/// A result with too many digits loses its last places; one that is too large throws std::overflow_error.
class Decimal {
 public:
  __extension__ using Units = __int128;

  Decimal() = default;
  /// `Decimal(5, 2)` is 0.05.
  explicit Decimal(Units units, int places = 0);

  /// Digits with an optional sign, point and exponent, as in "-12.50" or "1e-5".
  static std::optional<Decimal> TryParse(std::string_view text);
  /// Throws std::invalid_argument for what TryParse refuses.
  static Decimal Parse(std::string_view text);
  /// Rounded to 15 significant digits.
  static Decimal FromDouble(double real);

  Units UnitCount() const { return units_; }
  int Places() const { return places_; }
  double ToDouble() const;
  /// With all its places and no exponent.
  std::string ToString() const;
  /// With exactly that many places; halves round away from zero.
  std::string ToFixed(int places) const;
  /// The largest number of at most that many places that is not above this one, without trailing zeros.
  Decimal Floor(int places) const;

  Decimal operator+(const Decimal& other) const;
  Decimal operator-(const Decimal& other) const { return *this + Decimal(-other.units_, other.places_); }
  Decimal operator*(std::int32_t factor) const { return Decimal(units_ * factor, places_); }
  std::weak_ordering operator<=>(const Decimal& other) const;
  bool operator==(const Decimal& other) const { return std::is_eq(*this <=> other); }

 private:
  struct Aligned;
  static Aligned Align(const Decimal& left, const Decimal& right);

  Units units_ = 0;
  int places_ = 0;
};

/// A JSON number; a text that holds one is read too.
template <>
struct JsonCodec<Decimal> {
  static Json Write(const Decimal& value, JsonEnums enums);
  static void Read(const Json& json, Decimal& value);
};

}  // namespace zen
