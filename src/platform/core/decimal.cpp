/*
 * Does decimal arithmetic on a 128-bit whole number and a count of places, whose results the
 * constructor brings back to 96 bits and 28 places. Parsing gathers digits and leaves rounding and
 * range checks to that constructor. Sums and comparisons first go through Align, which gives both
 * sides the same places.
 */
#include "platform/core/decimal.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/text.h"

namespace zen {
namespace {

using Units = Decimal::Units;

constexpr int kMostPlaces = 28;
constexpr Units kMostUnits = (Units{1} << 96) - 1;
/// Below this, a number can take one more digit and still be added to another.
constexpr Units kRoomForADigit = Units{1} << 120;

Units Magnitude(Units units) { return units < 0 ? -units : units; }

/// Halves round away from zero.
Units DropDigits(Units units, int count) {
  // Only the last dropped digit decides the rounding; those after it are cut off, so nothing is
  // rounded twice. Dropping two digits of 1250 gives 125, then (125 + 5) / 10 = 13, while 1249
  // gives 12.
  if (count <= 0) return units;
  for (; count > 1 && units != 0; --count) units /= 10;
  return (units + (units < 0 ? -5 : 5)) / 10;
}

std::string Print(Units units, int places) {
  // Padding to one digit more than the places leaves a zero before the point: 5 with 2 places
  // becomes "005", then "0.05".
  std::string text = fmt::format("{:0{}}", Magnitude(units), places + 1);
  if (places > 0) text.insert(text.end() - places, '.');
  return units < 0 ? '-' + text : text;
}

}  // namespace

struct Decimal::Aligned {
  Units left, right;
  int places;
};

Decimal::Decimal(Units units, int places) {
  // Negative places are multiplied out: 12 with -2 places becomes 1200 with none.
  for (; places < 0 && Magnitude(units) <= kMostUnits; ++places) units *= 10;
  int dropped = std::max(0, places - kMostPlaces);
  while (Magnitude(DropDigits(units, dropped)) > kMostUnits) ++dropped;
  // Only digits after the point may be dropped; needing more means that the whole part does not
  // fit.
  if (dropped > places) throw std::overflow_error("The number is too large for a decimal");
  units_ = DropDigits(units, dropped);
  places_ = places - dropped;
}

std::optional<Decimal> Decimal::TryParse(std::string_view text) {
  text = Trim(text);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  const std::size_t mark = text.find_first_of("eE");
  const auto exponent = mark == text.npos ? std::int16_t{0} : ParseNumber<std::int16_t>(text.substr(mark + 1));
  const std::string_view digits = text.substr(0, mark);
  if (!exponent || digits.empty() || digits == "." || std::ranges::count(digits, '.') > 1 ||
      digits.find_first_not_of("0123456789.") != digits.npos) {
    return std::nullopt;
  }

  Units units = 0;
  // For "1.5e-5" this starts at 5 and the digit after the point makes it 6, so 15 units give
  // 0.000015.
  int places = -*exponent;
  bool pastPoint = false;
  for (const char digit : digits) {
    if (digit == '.') {
      pastPoint = true;
    } else if (units < kRoomForADigit) {
      units = units * 10 + (digit - '0');
      if (pastPoint) ++places;
    } else if (!pastPoint) {
      // A whole digit that no longer fits is skipped but still scales the number by ten.
      --places;
    }
  }
  try {
    return Decimal(negative ? -units : units, places);
  } catch (const std::overflow_error&) {
    return std::nullopt;
  }
}

Decimal Decimal::Parse(std::string_view text) {
  if (const auto parsed = TryParse(text)) return *parsed;
  throw std::invalid_argument("The text is not a decimal number");
}

Decimal Decimal::FromDouble(double real) {
  // Fifteen digits hide binary noise: 0.1 + 0.2 becomes 0.3. NaN and infinity print as letters,
  // which TryParse refuses, so they throw as well.
  if (const auto parsed = TryParse(fmt::format("{:.15g}", real))) return *parsed;
  throw std::overflow_error(fmt::format("{} does not fit a decimal", real));
}

double Decimal::ToDouble() const { return ParseNumber<double>(ToString()).value(); }

std::string Decimal::ToString() const { return Print(units_, places_); }

std::string Decimal::ToFixed(int places) const {
  if (places <= places_) return Print(DropDigits(units_, places_ - places), places);
  return ToString().append(places_ == 0 ? "." : "").append(places - places_, '0');
}

Decimal Decimal::Floor(int places) const {
  Decimal floor = *this;
  while (floor.places_ > 0 && (floor.places_ > places || floor.units_ % 10 == 0)) {
    // Division truncates towards zero, so a negative remainder takes one more off: -1.25 to one
    // place goes from -125 to -13, which is -1.3.
    floor.units_ = floor.units_ / 10 - (floor.units_ % 10 < 0 ? 1 : 0);
    --floor.places_;
  }
  return floor;
}

Decimal Decimal::operator+(const Decimal& other) const {
  const auto [left, right, places] = Align(*this, other);
  return Decimal(left + right, places);
}

// Compares by value, so 1.5 equals 1.50 although they print differently; hence the weak ordering.
std::weak_ordering Decimal::operator<=>(const Decimal& other) const {
  const auto [left, right, places] = Align(*this, other);
  return left <=> right;
}

Decimal::Aligned Decimal::Align(const Decimal& left, const Decimal& right) {
  if (left.places_ > right.places_) {
    const Aligned swapped = Align(right, left);
    return {swapped.right, swapped.left, swapped.places};
  }
  Units units = left.units_;
  int places = left.places_;
  // 1.5 beside 0.25 becomes 150 beside 25 with 2 places. If the room runs out first, the right
  // side is rounded to the places reached.
  for (; places < right.places_ && Magnitude(units) < kRoomForADigit; ++places) units *= 10;
  return {units, DropDigits(right.units_, right.places_ - places), places};
}

Json JsonCodec<Decimal>::Write(const Decimal& value, JsonEnums) { return value.ToDouble(); }

void JsonCodec<Decimal>::Read(const Json& json, Decimal& value) {
  const auto parsed = Decimal::TryParse(json.is_string() ? json.get<std::string>() : PrintJson(json));
  if (!parsed) detail::ThrowMismatch("a decimal number", json);
  value = *parsed;
}

}  // namespace zen
