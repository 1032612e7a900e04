/*
 * Reads the 24 purpose bits from the first dot-separated segment of a consent string, after
 * checking its length, digits and version.
 */
#include "ads/consent/tc_string.h"

#include "engine/core/text.h"

namespace zen::Tcf {
namespace {

/// The fields before the first one of variable length.
constexpr std::size_t kFixedBits = 213;

// Bit 152 lies in digit 25 with remainder 2, so bit 5 - 2 = 3 is tested, as a bitset counts from
// the lowest bit.
bool BitAt(std::string_view segment, std::size_t index) {
  const std::bitset<kBitsPerDigit> digit(kDigits.find(segment[index / kBitsPerDigit]));
  return digit[kBitsPerDigit - 1 - index % kBitsPerDigit];
}

}  // namespace

std::optional<Purposes> ReadPurposesConsent(std::string_view text) {
  const std::string_view core = Trim(text.substr(0, text.find('.')), "=");
  // 213 bits take at least 36 digits, which keeps front() and the last bit read, 175, in range.
  const bool wellFormed = core.size() * kBitsPerDigit >= kFixedBits && core.find_first_not_of(kDigits) == core.npos;
  if (!wellFormed || core.front() != kDigits[kVersion]) return std::nullopt;
  Purposes purposes;
  for (std::size_t i = 0; i < purposes.size(); ++i) purposes[i] = BitAt(core, kPurposesConsentAt + i);
  return purposes;
}

}  // namespace zen::Tcf
