#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/core/date_time.h"
#include "engine/core/enum_names.h"
#include "engine/core/guid.h"
#include "engine/core/json_text.h"
#include "engine/core/ordered_map.h"

namespace zen {

/// How enumerations that have names are written. Both forms are always read.
enum class JsonEnums { AsIntegers, AsNames };

/// The JSON form of a type. Specialise it, with these two functions, to give a type a form of its own.
/// The unspecialised ones exist for bool, float, double, std::string, DateTime, Guid and Json.
template <class T>
struct JsonCodec {
  static_assert(std::same_as<T, bool> || std::floating_point<T> || std::same_as<T, std::string> ||
                    std::same_as<T, DateTime> || std::same_as<T, Guid> || std::same_as<T, Json>,
                "This type has no JSON form: give it a Fields function or a JsonCodec");
  static Json Write(const T& value, JsonEnums enums);
  static void Read(const Json& json, T& value);
};

class JsonRecordWriter;

namespace detail {

[[noreturn]] void ThrowMismatch(std::string_view expected, const Json& found);
std::int64_t ReadInteger(const Json& json, std::int64_t min, std::int64_t max);
const Json::array_t& ItemsOf(const Json& json);
const Json::object_t& MembersOf(const Json& json);
/// Adds a member, or replaces the one of that name.
void SetMember(Json& object, std::string_view name, Json value);
/// Adds a member whose name the object does not have yet, without looking for it.
void AppendMember(Json& object, std::string name, Json value);
/// A map's key as a member name, and a member name as the JSON of a numeric or textual key.
std::string KeyToName(const Json& key);
Json NameToKey(const std::string& name);

template <class T>
concept JsonRecord = requires(T record, JsonRecordWriter& field) { record.Fields(field); };
template <class T>
concept JsonText = std::convertible_to<const T&, std::string_view> && !std::same_as<T, Json>;
template <class T>
concept JsonMap = requires { typename T::mapped_type; };
template <class T>
concept JsonList = std::ranges::range<T> && !JsonText<T> && !JsonMap<T> && !std::same_as<T, Json>;
template <class T>
concept JsonPointer = requires(T pointer, typename T::element_type) { pointer.reset(); };
/// A pointer to a base that lists the records it may point to (see JsonSubtypesOf in json_record.h).
template <class T>
concept JsonPolymorphicPointer = requires(T pointer) {
  typename T::element_type::JsonSubtypes;
  pointer.reset();
};

}  // namespace detail

/// Literals and views can be written only.
template <detail::JsonText T>
  requires(!std::same_as<T, std::string>)
struct JsonCodec<T> {
  static Json Write(const T& text, JsonEnums) { return std::string(text); }
};

template <std::integral T>
  requires(!std::same_as<T, bool>)
struct JsonCodec<T> {
  static Json Write(T value, JsonEnums) { return value; }
  static void Read(const Json& json, T& value) {
    using Limits = std::numeric_limits<T>;
    if constexpr (Limits::digits == 64) {
      value = json.is_number_unsigned() ? json.get<T>() : static_cast<T>(detail::ReadInteger(json, 0, INT64_MAX));
    } else {
      value = static_cast<T>(detail::ReadInteger(json, Limits::min(), Limits::max()));
    }
  }
};

/// Any integer is read, also one that is no member: check it (FindEnumName) before indexing with it.
template <class T>
  requires std::is_enum_v<T>
struct JsonCodec<T> {
  using Integer = std::underlying_type_t<T>;

  static Json Write(T value, JsonEnums enums) {
    if constexpr (NamedEnum<T>) {
      if (enums == JsonEnums::AsNames && FindEnumName(value)) return EnumName(value);
    }
    return static_cast<Integer>(value);
  }
  static void Read(const Json& json, T& value) {
    if constexpr (NamedEnum<T>) {
      if (const auto named = json.is_string() ? ParseEnum<T>(json.get<std::string>()) : std::nullopt) {
        value = *named;
        return;
      }
    }
    Integer integer{};
    JsonCodec<Integer>::Read(json, integer);
    value = static_cast<T>(integer);
  }
};

template <class T>
struct JsonCodec<std::optional<T>> {
  static Json Write(const std::optional<T>& value, JsonEnums enums) {
    return value ? JsonCodec<T>::Write(*value, enums) : Json();
  }
  static void Read(const Json& json, std::optional<T>& value) {
    if (json.is_null()) return value.reset();
    if (!value) value = T{};
    JsonCodec<T>::Read(json, *value);
  }
};

template <detail::JsonPointer Pointer>
  requires(!detail::JsonPolymorphicPointer<Pointer>)
struct JsonCodec<Pointer> {
  using Target = std::remove_const_t<typename Pointer::element_type>;

  static Json Write(const Pointer& pointer, JsonEnums enums) {
    return pointer ? JsonCodec<Target>::Write(*pointer, enums) : Json();
  }
  static void Read(const Json& json, Pointer& pointer) {
    if (json.is_null()) return pointer.reset();
    auto target = std::make_unique<Target>();
    JsonCodec<Target>::Read(json, *target);
    pointer = std::move(target);
  }
};

/// What is read replaces the items that were there. A std::array needs exactly its number of items.
template <detail::JsonList List>
  requires(!detail::JsonRecord<List>)
struct JsonCodec<List> {
  using Item = std::ranges::range_value_t<List>;

  static Json Write(const List& list, JsonEnums enums) {
    Json json = Json::array();
    for (const auto& item : list) json.push_back(JsonCodec<Item>::Write(item, enums));
    return json;
  }
  static void Read(const Json& json, List& list) {
    const Json::array_t& items = detail::ItemsOf(json);
    if constexpr (requires { list.clear(); }) {
      list.clear();
      for (const Json& written : items) {
        Item item{};
        JsonCodec<Item>::Read(written, item);
        list.insert(list.end(), std::move(item));
      }
    } else {
      if (items.size() != std::size(list)) detail::ThrowMismatch(std::to_string(std::size(list)) + " items", json);
      for (std::size_t i = 0; i < items.size(); ++i) JsonCodec<Item>::Read(items[i], list[i]);
    }
  }
};

/// An object. Keys are texts, integers, dates, identifiers or enumerations (by name when they have names).
template <detail::JsonMap Map>
struct JsonCodec<Map> {
  using Key = Map::key_type;
  using Value = Map::mapped_type;

  static Json Write(const Map& map, JsonEnums enums) {
    Json json = Json::object();
    // The keys of a map are distinct, and so are their names.
    for (const auto& [key, value] : map) {
      detail::AppendMember(json, detail::KeyToName(JsonCodec<Key>::Write(key, JsonEnums::AsNames)),
                           JsonCodec<Value>::Write(value, enums));
    }
    return json;
  }
  static void Read(const Json& json, Map& map) {
    const Json::object_t& members = detail::MembersOf(json);
    map.clear();
    for (const auto& [name, written] : members) {
      Key key{};
      JsonCodec<Key>::Read(std::is_scalar_v<Key> ? detail::NameToKey(name) : Json(name), key);
      JsonCodec<Value>::Read(written, map[key]);
    }
  }
};

}  // namespace zen
