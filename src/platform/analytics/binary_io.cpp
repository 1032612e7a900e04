/*
 * Reads and writes payload values in a compact binary form. WriteObject puts a one-byte tag before
 * the value, and ReadObject uses that tag to choose how to read it. The reader consumes its data
 * from the front, so reads must follow the order of the writes. Damaged lengths end in
 * DamagedData.
 */
#include "platform/analytics/binary_io.h"

#include <cstdint>
#include <utility>
#include <variant>

namespace zen {
namespace {

// The position of a name is the number stored in the data, from None as 0 to Bool as 8. Reordering
// or inserting names would make stored data read as the wrong type.
enum class Tag : std::uint8_t { None, Int32, Float, Double, Decimal, Text, Int64, Byte, Bool };

// A text's length takes seven bits a byte, lowest first; the eighth says that another byte follows.
constexpr int kLengthBits = 7;
constexpr int kMostLengthBytes = 5;
constexpr std::uint8_t kMoreFollows = 0x80;

/// A decimal as it is stored.
struct DecimalWords {
  static constexpr std::uint8_t kNegative = 0x80;

  std::uint64_t low;
  std::uint32_t high;
  std::uint16_t unused;
  std::uint8_t places;
  std::uint8_t sign;
};

}  // namespace

// The check is needed because substr would silently return fewer bytes and remove_prefix must not
// go past the end. The result is a view into the source data, valid only as long as that data.
std::string_view BinaryReader::ReadBytes(std::size_t count) {
  if (count > rest_.size()) throw DamagedData("A value reaches past the end of its data");
  const std::string_view bytes = rest_.substr(0, count);
  rest_.remove_prefix(count);
  return bytes;
}

std::string BinaryReader::ReadString() {
  std::uint64_t length = 0;
  for (int i = 0; i < kMostLengthBytes; ++i) {
    const std::uint64_t byte = Read<std::uint8_t>();
    // The remainder strips the continuation bit. For the bytes 0xAC 0x02 this gives 44, then 2 <<
    // 7 = 256, together a length of 300.
    length |= (byte % kMoreFollows) << (i * kLengthBits);
    if (byte < kMoreFollows) return std::string(ReadBytes(length));
  }
  throw DamagedData("The length of a text does not end");
}

std::optional<std::string> BinaryReader::ReadNullableString() {
  // Any byte other than 1 means no text.
  if (Read<std::uint8_t>() != 1) return std::nullopt;
  return ReadString();
}

PayloadValue BinaryReader::ReadObject() {
  switch (Read<Tag>()) {
    case Tag::None:
      return {};
    case Tag::Int32:
      return Read<std::int32_t>();
    case Tag::Float:
      return Read<float>();
    case Tag::Double:
      return Read<double>();
    case Tag::Decimal:
      return ReadDecimal();
    case Tag::Int64:
      return Read<std::int64_t>();
    case Tag::Byte:
      return Read<std::uint8_t>();
    case Tag::Bool:
      return ReadBool();
    // Takes Text and also any tag number not listed above.
    default:
      return ReadString();
  }
}

Decimal BinaryReader::ReadDecimal() {
  const auto words = Read<DecimalWords>();
  // The high word is widened before the shift, as shifting a 32-bit value by 64 would be
  // undefined.
  const Decimal::Units units = Decimal::Units{words.high} << 64 | words.low;
  return Decimal(words.sign & DecimalWords::kNegative ? -units : units, words.places);
}

BinaryWriter& BinaryWriter::WriteBytes(std::string_view bytes) {
  bytes_ += bytes;
  return *this;
}

BinaryWriter& BinaryWriter::WriteString(std::string_view text) {
  std::size_t length = text.size();
  // The cast keeps the low eight bits: 300 is written as 0xAC, and the 2 left after the shift goes
  // out below as the last byte. Lengths up to 127 take one byte.
  for (; length >= kMoreFollows; length >>= kLengthBits) Write(static_cast<std::uint8_t>(length | kMoreFollows));
  return Write(static_cast<std::uint8_t>(length)).WriteBytes(text);
}

BinaryWriter& BinaryWriter::WriteNullableString(const std::optional<std::string>& text) {
  return text ? Write(true).WriteString(*text) : Write(false);
}

BinaryWriter& BinaryWriter::WriteObject(const PayloadValue& value) {
  const PayloadValue::Variant& held = value.Get();
  if (const auto* integer = std::get_if<std::int64_t>(&held)) {
    // An integer that fits 32 bits is stored as Int32, whatever width it had before.
    return std::in_range<std::int32_t>(*integer) ? Write(Tag::Int32).Write(static_cast<std::int32_t>(*integer))
                                                 : Write(Tag::Int64).Write(*integer);
  }
  if (const auto* real = std::get_if<float>(&held)) return Write(Tag::Float).Write(*real);
  if (const auto* real = std::get_if<double>(&held)) return Write(Tag::Double).Write(*real);
  if (const auto* decimal = std::get_if<Decimal>(&held)) return Write(Tag::Decimal).WriteDecimal(*decimal);
  if (const auto* flag = std::get_if<bool>(&held)) return Write(Tag::Bool).Write(*flag);
  if (const auto* other = std::get_if<Json>(&held)) {
    if (other->is_null()) return Write(Tag::None);
    if (other->is_number_unsigned()) return Write(Tag::Byte).Write(other->get<std::uint8_t>());
  }
  // Whatever matched nothing above is stored as its text and comes back as a string.
  return Write(Tag::Text).WriteString(value.ToString());
}

// Stores the magnitude and a sign bit: -1.25 becomes low 125, high 0, places 2 and sign 0x80. The
// magnitude must fit 96 bits, as higher bits are cut off.
BinaryWriter& BinaryWriter::WriteDecimal(const Decimal& decimal) {
  const bool negative = decimal < Decimal();
  const Decimal::Units units = negative ? -decimal.UnitCount() : decimal.UnitCount();
  return Write(DecimalWords{.low = static_cast<std::uint64_t>(units),
                            .high = static_cast<std::uint32_t>(units >> 64),
                            .places = static_cast<std::uint8_t>(decimal.Places()),
                            .sign = negative ? DecimalWords::kNegative : std::uint8_t{0}});
}

}  // namespace zen
