/*
 * Converts event payloads from parsed JSON into typed values and from those into JSON text.
 * FromJson picks a type for each member, and ToJsonText writes the members one by one through
 * JsonObjectText. A payload that is none prints as null and turns into an object once a key is
 * accessed for writing.
 */
#include "platform/analytics/payload.h"

#include <type_traits>

#include "engine/core/json.h"
#include "engine/core/text.h"

namespace zen {
namespace {

/// A stray byte in a text should not cost the whole event.
std::string Quote(std::string_view text) {
  return PrintJson(IsValidUtf8(text) ? std::string(text) : EncodeUtf8(DecodeUtf8(text)));
}

}  // namespace

PayloadValue PayloadValue::FromJson(const Json& json) {
  if (json.is_string()) return json.get<std::string>();
  if (json.is_boolean()) return json.get<bool>();
  if (json.is_number_float()) return json.get<double>();
  // Tested before the general integer case, which matches unsigned numbers too. 42 becomes a
  // std::int64_t, while 9223372036854775808 does not fit and stays unsigned.
  if (json.is_number_unsigned() && !std::in_range<std::int64_t>(json.get<std::uint64_t>())) {
    return json.get<std::uint64_t>();
  }
  if (json.is_number_integer()) return json.get<std::int64_t>();
  // Null, arrays and objects are kept as JSON.
  PayloadValue other;
  other.value_.emplace<Json>(json);
  return other;
}

std::string PayloadValue::ToJsonText() const {
  return std::visit(
      []<class Value>(const Value& value) {
        if constexpr (std::same_as<Value, std::string>) {
          return Quote(value);
        } else if constexpr (std::same_as<Value, Decimal>) {
          const std::string digits = value.ToString();
          // A whole decimal such as 5 is written as 5.0, so it still reads as a real number.
          return Contains(digits, ".") ? digits : digits + ".0";
        } else {
          return zen::ToJsonText(value);
        }
      },
      value_);
}

std::string PayloadValue::ToString() const {
  // A text is returned bare, without the quotes and escapes that ToJsonText would add.
  if (const auto* text = std::get_if<std::string>(&value_)) return *text;
  return *this == PayloadValue() ? "" : ToJsonText();
}

bool PayloadValue::operator==(const PayloadValue& other) const = default;

Payload::Payload(const TextPayload& texts) : form_(Form::Texts) {
  for (const auto& [key, text] : texts) entries_[key] = text;
}

Payload Payload::Empty() {
  Payload payload;
  payload.form_ = Form::Values;
  return payload;
}

Payload Payload::FromJson(const Json& json) {
  if (json.is_null()) return {};
  Payload payload = Empty();
  for (const auto& [key, value] : detail::MembersOf(json)) payload[key] = PayloadValue::FromJson(value);
  return payload;
}

PayloadValue& Payload::operator[](const std::string& key) {
  // The form changes even if the caller only reads through the returned reference.
  if (IsNone()) form_ = Form::Values;
  return entries_[key];
}

std::string Payload::ToJsonText() const {
  if (IsNone()) return "null";
  JsonObjectText object;
  for (const auto& [key, value] : entries_) object.Add(key, value);
  return object.Finish();
}

JsonObjectText& JsonObjectText::AddText(std::string_view name, std::string_view json) {
  // The name is quoted here but the value is inserted as it is, so it must already be valid JSON.
  members_.append(members_.empty() ? "" : ",").append(Quote(name)).append(":").append(json);
  return *this;
}

}  // namespace zen
