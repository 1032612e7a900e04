#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/analytics/payload.h"

// The encodings of the analytics queue file, which docs/analytics.md describes.

namespace zen {

static_assert(std::endian::native == std::endian::little, "Numbers are stored as they lie in memory");

/// The bytes are not what a writer leaves.
class DamagedData : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Takes values off the front of bytes that it does not own. Reading past their end throws DamagedData.
class BinaryReader {
 public:
  explicit BinaryReader(std::string_view bytes) : rest_(bytes) {}

  bool AtEnd() const { return rest_.empty(); }

  std::string_view ReadBytes(std::size_t count);
  template <class Number>
  Number Read() {
    std::array<char, sizeof(Number)> bytes;
    std::ranges::copy(ReadBytes(bytes.size()), bytes.begin());
    return std::bit_cast<Number>(bytes);
  }
  bool ReadBool() { return Read<std::uint8_t>() != 0; }
  std::string ReadString();
  std::optional<std::string> ReadNullableString();
  /// A payload value behind a tag that tells its type.
  PayloadValue ReadObject();

 private:
  Decimal ReadDecimal();

  std::string_view rest_;
};

/// Writes what BinaryReader reads.
class BinaryWriter {
 public:
  const std::string& Bytes() const { return bytes_; }

  BinaryWriter& WriteBytes(std::string_view bytes);
  template <class Number>
  BinaryWriter& Write(Number number) {
    const auto bytes = std::bit_cast<std::array<char, sizeof(Number)>>(number);
    return WriteBytes({bytes.data(), bytes.size()});
  }
  BinaryWriter& WriteString(std::string_view text);
  BinaryWriter& WriteNullableString(const std::optional<std::string>& text);
  /// A value of a type that has no tag is written as its text.
  BinaryWriter& WriteObject(const PayloadValue& value);

 private:
  BinaryWriter& WriteDecimal(const Decimal& decimal);

  std::string bytes_;
};

}  // namespace zen
