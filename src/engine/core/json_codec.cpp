/*
 * Converts leaf values such as reals, texts and dates to and from JSON, and supplies the checked
 * access that the header's codec templates build on. Reading tests the JSON's kind first, and
 * every mismatch ends in one function that throws a JsonError. The member helpers keep an object's
 * names in the order of their arrival, either looking for the name first or leaving it to the
 * caller that the name is new.
 */
#include "engine/core/json_codec.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"
#include "engine/core/json_members.h"
#include "engine/core/text.h"

namespace zen {
namespace {

double ReadReal(const Json& json) {
  if (json.is_number()) return json.get<double>();
  using Limits = std::numeric_limits<double>;
  // JSON has no number for these three, so they travel as texts, the same that PrintReal in
  // json_text.cpp puts in quotes. Any other text is refused, even "1.5".
  for (const double special : {Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity()}) {
    if (json == FormatNumber(special)) return special;
  }
  detail::ThrowMismatch("a number", json);
}

template <class T>
T ReadParsed(const Json& json, std::string_view expected) {
  const std::optional<T> parsed = json.is_string() ? T::Parse(json.get_ref<const std::string&>()) : std::nullopt;
  if (!parsed) detail::ThrowMismatch(expected, json);
  return *parsed;
}

}  // namespace

void detail::ThrowMismatch(std::string_view expected, const Json& found) {
  throw JsonError(fmt::format("expected {}, found {}", expected, found.is_number() ? found.dump() : found.type_name()));
}

std::int64_t detail::ReadInteger(const Json& json, std::int64_t min, std::int64_t max) {
  std::optional<std::int64_t> integer;
  if (json.is_number_float()) {
    const double real = json.get<double>();
    // 4.0 is accepted as 4, and 4.5 is not. The bound is tested before the cast, which is
    // undefined from 2^63 upwards: infinity equals its own truncation and is stopped only here.
    if (real == std::trunc(real) && std::abs(real) < 0x1p63) integer = static_cast<std::int64_t>(real);
  } else if (json.is_number_unsigned() ? json.get<std::uint64_t>() <= INT64_MAX : json.is_number()) {
    integer = json.get<std::int64_t>();
  }
  // Nothing was set for a non-number, a fraction or an unsigned value above INT64_MAX, so these
  // fail with the same message as a number out of range.
  if (!integer || *integer < min || *integer > max) ThrowMismatch(fmt::format("an integer in {}..{}", min, max), json);
  return *integer;
}

const Json::array_t& detail::ItemsOf(const Json& json) {
  if (!json.is_array()) ThrowMismatch("an array", json);
  return json.get_ref<const Json::array_t&>();
}

const Json::object_t& detail::MembersOf(const Json& json) {
  if (!json.is_object()) ThrowMismatch("an object", json);
  return json.get_ref<const Json::object_t&>();
}

void detail::SetMember(Json& object, std::string_view name, Json value) {
  if (object.is_null()) object = Json::object();
  auto& members = object.get_ref<Json::object_t&>();
  // A replaced member keeps its place: setting "a" to 3 in {"a":1,"b":2} gives {"a":3,"b":2}.
  if (const auto found = std::ranges::find(members, name, &Json::object_t::value_type::first); found != members.end()) {
    found->second = std::move(value);
  } else {
    AddMember(members, std::string(name), std::move(value));
  }
}

void detail::AppendMember(Json& object, std::string name, Json value) {
  AddMember(object.get_ref<Json::object_t&>(), std::move(name), std::move(value));
}

std::string detail::KeyToName(const Json& key) { return key.is_string() ? key.get<std::string>() : key.dump(); }

Json detail::NameToKey(const std::string& name) {
  // Turns "5" back into 5, the form that an integer key's codec reads. A name that is no number
  // stays a text, as the name of an enumeration must.
  const auto number = ParseNumber<std::int64_t>(name);
  return number ? Json(*number) : Json(name);
}

template <class T>
Json JsonCodec<T>::Write(const T& value, JsonEnums) {
  if constexpr (std::same_as<T, float>) {
    // Through its shortest text, or 0.1f would be written as 0.10000000149011612.
    return ParseNumber<double>(fmt::to_string(value)).value_or(value);
  } else if constexpr (std::same_as<T, DateTime>) {
    return value.ToIso();
  } else if constexpr (std::same_as<T, Guid>) {
    return value.ToString();
  } else {
    return value;
  }
}

template <class T>
void JsonCodec<T>::Read(const Json& json, T& value) {
  // Each check throws before `value` is assigned, so a mismatch leaves it as it was.
  if constexpr (std::same_as<T, bool>) {
    if (!json.is_boolean()) detail::ThrowMismatch("true or false", json);
    value = json.get<bool>();
  } else if constexpr (std::floating_point<T>) {
    const double real = ReadReal(json);
    // A finite 1e39 would become infinite as a float and is refused; an infinity that was written
    // as one passes.
    if (std::isfinite(real) && !std::isfinite(static_cast<T>(real))) detail::ThrowMismatch("a smaller number", json);
    value = static_cast<T>(real);
  } else if constexpr (std::same_as<T, std::string>) {
    if (!json.is_string()) detail::ThrowMismatch("a text", json);
    value = json.get<std::string>();
  } else if constexpr (std::same_as<T, DateTime>) {
    value = ReadParsed<DateTime>(json, "a date");
  } else if constexpr (std::same_as<T, Guid>) {
    value = ReadParsed<Guid>(json, "an identifier");
  } else {
    value = json;
  }
}

// The bodies above are visible only in this source, so a type without a line here would compile
// against the header and then fail to link.
template struct JsonCodec<bool>;
template struct JsonCodec<float>;
template struct JsonCodec<double>;
template struct JsonCodec<std::string>;
template struct JsonCodec<DateTime>;
template struct JsonCodec<Guid>;
template struct JsonCodec<Json>;

}  // namespace zen
