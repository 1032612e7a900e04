/*
 * Makes random identifiers and converts them from and to text.
 */
#include "engine/core/guid.h"

#include <charconv>

#include "engine/core/runtime.h"
#include "engine/core/text.h"

namespace zen {

Guid Guid::New() {
  Guid guid;
  for (std::uint8_t& byte : guid.bytes) byte = static_cast<std::uint8_t>(Slot<GuidSource>().Bits());
  // The upper four bits hold the version: 0xAB becomes 0x4B.
  guid.bytes[6] = (guid.bytes[6] & 0x0F) | 0x40;
  guid.bytes[8] = (guid.bytes[8] & 0x3F) | 0x80;
  return guid;
}

std::optional<Guid> Guid::Parse(std::string_view text) {
  const std::string digits = ReplaceAll(text, "-", "");
  Guid guid;
  if (digits.size() != 2 * guid.bytes.size()) return std::nullopt;
  const char* pair = digits.data();
  for (std::uint8_t& byte : guid.bytes) {
    // Parsing stops at the first bad digit, so "4g" ends one short and is refused.
    if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2) return std::nullopt;
    pair += 2;
  }
  // The dashes were dropped from wherever they stood; comparing with the standard form refuses
  // misplaced ones.
  if (digits != text && !EqualsIgnoringCase(guid.ToString(), text)) return std::nullopt;
  return guid;
}

std::string Guid::ToString() const {
  std::string text = fmt::format("{:02x}", fmt::join(bytes, ""));
  // Ascending positions that already count the dashes put in before.
  for (const std::size_t dash : {8, 13, 18, 23}) text.insert(dash, "-");
  return text;
}

}  // namespace zen
