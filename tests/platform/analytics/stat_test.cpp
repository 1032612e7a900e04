/*
 * Pins the stored form of an analytics record byte by byte, and the reading of the forms before
 * it. OldRecord builds records of versions 1 to 6 by hand, because Serialize writes version 7.
 * kEveryType supplies the payload for both directions, so a new value type belongs there and in
 * the expected JSON. The last test feeds records that are cut, extended or given a bad length, and
 * expects DamagedData.
 */
#include "platform/analytics/stat.h"

#include <gtest/gtest.h>

#include "platform/analytics/binary_io.h"

namespace zen {
namespace {

using namespace std::string_literals;

// The order counts, since the JSON text is compared as a whole. Decimal(-10, 6) is -10 with six
// places and must keep its last zero: -0.000010.
const Payload kEveryType{{"none", nullptr},         {"int", -3},    {"float", 0.1F},     {"double", 2.0},
                         {"text", "é\""},           {"flag", true}, {"long", 1LL << 40}, {"byte", std::uint8_t{200}},
                         {"money", Decimal(-10, 6)}};

// Later versions append fields at the end: 2 the offline flag, 3 the session number, 4 the
// nullable texts, 5 the id. Version 6 instead changes the payload in the middle, from text pairs
// to typed values.
std::string OldRecord(std::uint8_t version) {
  BinaryWriter writer;
  writer.Write(version).Write(std::uint8_t{9}).WriteString("Old").WriteString("0.9");
  if (version < 6) {
    writer.Write(1).WriteString("key").WriteString("value");
  } else {
    // The number of entries in kEveryType; it must grow with that list or the reader loses its
    // place.
    writer.Write(9);
    for (const auto& [key, value] : kEveryType) writer.WriteString(key).WriteObject(value);
  }
  writer.WriteString("then");
  if (version >= 2) writer.Write(true);
  if (version >= 3) writer.Write(12);
  if (version >= 4) {
    writer.WriteNullableString("mode").WriteNullableString({}).WriteNullableString({}).WriteNullableString({});
    writer.WriteNullableString("sudoku");
  }
  if (version >= 5) writer.Write(77);
  return writer.Bytes();
}

TEST(Stat, IsStoredAsItsJsonText) {
  Stat stat{.Id = 5, .Name = "Win", .Subgame = "hue", .Payload = kEveryType, .CreatedAt = "now", .SessionNumber = 2};
  const std::string json =
      R"({"id":5,"name":"Win","game_type":null,"screen_name":null,"argument_type":null,"argument_value":null,)"
      R"("subgame":"hue","payload":{"none":null,"int":-3,"float":0.1,"double":2.0,"text":"é\"","flag":true,)"
      R"("long":1099511627776,"byte":200,"money":-0.000010},"created_at":"now","app_version":null,"offline":false,)"
      R"("session_id":2})";
  ASSERT_EQ(stat.Json(), json);
  // The length is stored in groups of seven bits, lowest first, with 128 added while more follow.
  // A length of 319 gives 63 + 128 and then 2; the fixed '\2' therefore holds for lengths from 256
  // to 383.
  const char lowBits = static_cast<char>(json.size() % 128 + 128);
  EXPECT_EQ(stat.Serialize(), "\7"s + lowBits + '\2' + json);

  Stat read = Stat::Deserialize(stat.Serialize());
  EXPECT_EQ(read.Json(), json);
  // Reading a current record keeps its text and does not fill the fields again, so Name stays
  // empty while Json() still answers.
  EXPECT_FALSE(read.Name);
}

TEST(Stat, ReadsEveryOlderVersion) {
  EXPECT_FALSE(Stat::Deserialize("\0"s).Name);
  for (std::uint8_t version = 1; version <= 6; ++version) {
    const Stat stat = Stat::Deserialize(OldRecord(version));
    SCOPED_TRACE(int{version});
    EXPECT_EQ(stat.Name, "Old");
    EXPECT_EQ(stat.AppVersion, "0.9");
    EXPECT_EQ(stat.CreatedAt, "then");
    EXPECT_EQ(stat.Payload, (version < 6 ? Payload{{"key", "value"}} : kEveryType));
    EXPECT_EQ(stat.Offline, version >= 2);
    EXPECT_EQ(stat.SessionNumber, version >= 3 ? 12 : 0);
    EXPECT_EQ(stat.Subgame.value_or(""), version >= 4 ? "sudoku" : "");
    EXPECT_EQ(stat.Id, version >= 5 ? 77 : 0);
  }
  EXPECT_EQ(BinaryReader("\4\x7b\0\0\0\0\0\0\0\0\0\0\0\0\0\2\x80"s).ReadObject(), Decimal::Parse("-1.23"));
}

TEST(Stat, RefusesARecordThatDoesNotFillItsElementExactly) {
  const std::string record = OldRecord(6);
  // Every proper prefix must throw, the empty one included, so no field may quietly fall back to a
  // default at the end of the data.
  for (std::size_t size = 0; size < record.size(); ++size) {
    EXPECT_THROW(Stat::Deserialize(record.substr(0, size)), DamagedData);
  }
  // One byte too many, a length with all its bits set and no text behind it, and a length that
  // goes on past five groups.
  for (const std::string& element : {record + 'x', "\7\xff\xff\xff\xff\x7f"s, "\7\x80\x80\x80\x80\x80\0"s}) {
    EXPECT_THROW(Stat::Deserialize(element), DamagedData);
  }
}

}  // namespace
}  // namespace zen
