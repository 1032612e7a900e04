/*
 * Turns an event into the JSON that the server gets and into a queue element, and back. Serialize
 * writes a version and then the text from Json(). Deserialize takes such a text over as it stands,
 * or fills the members from an older layout, from which Json() builds the text later. That text is
 * cached, so the members must be final before the first call of Json() or Serialize().
 */
#include "platform/analytics/stat.h"

#include "platform/analytics/binary_io.h"

namespace zen {
namespace {

/// The record versions, each named for what it brought.
enum Version : std::uint8_t { kEmpty, kFirst, kOffline, kSession, kEventFields, kId, kTypedPayload, kJsonText };

// The reads follow the old layout byte for byte, so their order is fixed. Later versions appended
// fields: a version 3 record ends after the session number, and its Id stays 0.
void ReadOldRecord(BinaryReader& reader, std::uint8_t version, Stat& stat) {
  stat.Type = reader.Read<std::uint8_t>();
  stat.Name = reader.ReadString();
  stat.AppVersion = reader.ReadString();
  // With a count of zero the payload is never touched and stays none, which is sent as null and
  // not as "{}".
  for (auto entries = reader.Read<std::int32_t>(); entries > 0; --entries) {
    const std::string key = reader.ReadString();
    stat.Payload[key] = version >= kTypedPayload ? reader.ReadObject() : PayloadValue(reader.ReadString());
  }
  stat.CreatedAt = reader.ReadString();
  if (version >= kOffline) stat.Offline = reader.ReadBool();
  if (version >= kSession) stat.SessionNumber = reader.Read<std::int32_t>();
  if (version >= kEventFields) {
    for (auto* field : {&stat.GameType, &stat.ScreenName, &stat.ArgumentType, &stat.ArgumentValue, &stat.Subgame}) {
      *field = reader.ReadNullableString();
    }
  }
  if (version >= kId) stat.Id = reader.Read<std::int32_t>();
}

}  // namespace

const std::string& Stat::Json() {
  if (!JsonText) {
    JsonText = JsonObjectText()
                   .Add("id", Id)
                   .Add("name", Name)
                   .Add("game_type", GameType)
                   .Add("screen_name", ScreenName)
                   .Add("argument_type", ArgumentType)
                   .Add("argument_value", ArgumentValue)
                   .Add("subgame", Subgame)
                   .Add("payload", Payload)
                   .Add("created_at", CreatedAt)
                   .Add("app_version", AppVersion)
                   .Add("offline", Offline)
                   .Add("session_id", SessionNumber)
                   .Finish();
  }
  return *JsonText;
}

std::string Stat::Serialize() { return BinaryWriter().Write(kJsonText).WriteString(Json()).Bytes(); }

Stat Stat::Deserialize(std::string_view element) {
  BinaryReader reader(element);
  Stat stat;
  const auto version = reader.Read<std::uint8_t>();
  // Versions above 7 take this path too.
  if (version >= kJsonText) {
    stat.JsonText = reader.ReadString();
  } else if (version != kEmpty) {
    ReadOldRecord(reader, version, stat);
  }
  if (!reader.AtEnd()) throw DamagedData("A record is shorter than its element");
  return stat;
}

}  // namespace zen
