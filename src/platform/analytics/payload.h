#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/json_text.h"
#include "engine/core/ordered_map.h"
#include "platform/core/decimal.h"

namespace zen {

/// A value in an event's payload: a text, flag, number or decimal, an optional one of those, or any JSON.
class PayloadValue {
 public:
  /// The Json alternative holds what the others do not: null, bytes, lists and maps.
  using Variant = std::variant<Json, bool, std::int64_t, std::uint64_t, float, double, Decimal, std::string>;

  PayloadValue() = default;
  PayloadValue(std::nullopt_t) {}
  PayloadValue(std::nullptr_t) {}
  PayloadValue(const char* text) : PayloadValue(std::string(text)) {}
  PayloadValue(std::string_view text) : PayloadValue(std::string(text)) {}
  PayloadValue(std::string text) : value_(std::in_place_type<std::string>, std::move(text)) {}
  PayloadValue(Decimal decimal) : value_(std::in_place_type<Decimal>, decimal) {}
  template <std::floating_point Real>
  PayloadValue(Real real) : value_(std::in_place_type<Real>, real) {}
  template <std::integral Integer>
  PayloadValue(Integer integer) {
    if constexpr (std::same_as<Integer, bool>) {
      value_.emplace<bool>(integer);
    } else if constexpr (sizeof(Integer) == 1) {
      value_.emplace<Json>(integer);
    } else if constexpr (std::unsigned_integral<Integer> && sizeof(Integer) == sizeof(std::uint64_t)) {
      value_.emplace<std::uint64_t>(integer);
    } else {
      value_.emplace<std::int64_t>(integer);
    }
  }
  template <class Value>
  PayloadValue(const std::optional<Value>& value) : PayloadValue(value ? PayloadValue(*value) : PayloadValue()) {}

  /// Texts, flags and numbers become what they would be if given directly.
  static PayloadValue FromJson(const Json& json);

  const Variant& Get() const { return value_; }
  std::string ToJsonText() const;
  /// A text as it is, none as the empty text, anything else as JSON.
  std::string ToString() const;

  bool operator==(const PayloadValue& other) const;

 private:
  Variant value_;
};

/// The payload of the older, text-valued events.
using TextPayload = OrderedMap<std::string, std::string>;

/// What an event says beyond its fixed fields, in order: `{{"score", 120}, {"difficulty", "Easy"}}`.
/// The default is no payload at all, which is sent as null; setting an entry makes it one.
class Payload {
 public:
  using Entries = OrderedMap<std::string, PayloadValue>;

  Payload() = default;
  Payload(std::initializer_list<Entries::value_type> entries) : entries_(entries), form_(Form::Values) {}
  Payload(const TextPayload& texts);

  /// A payload without entries, which is sent as "{}".
  static Payload Empty();
  /// The members of a JSON object; null gives no payload. Throws JsonError for anything else.
  static Payload FromJson(const Json& json);

  bool IsNone() const { return form_ == Form::None; }
  /// Whether it was given as a TextPayload.
  bool IsTextual() const { return form_ == Form::Texts; }

  /// The entry of that key, added at the end when it is new.
  PayloadValue& operator[](const std::string& key);
  bool Contains(const std::string& key) const { return entries_.contains(key); }
  /// The entry of that key; none when it is missing.
  PayloadValue At(const std::string& key) const { return Contains(key) ? entries_.at(key) : PayloadValue(); }
  Entries::const_iterator begin() const { return entries_.begin(); }
  Entries::const_iterator end() const { return entries_.end(); }

  /// Compact, with every decimal exact.
  std::string ToJsonText() const;

  bool operator==(const Payload&) const = default;

 private:
  enum class Form { None, Values, Texts };

  Entries entries_;
  Form form_ = Form::None;
};

/// Builds the text of a compact JSON object member by member, keeping the decimals that a Json tree would round.
class JsonObjectText {
 public:
  JsonObjectText& Add(std::string_view name, const PayloadValue& value) { return AddText(name, value.ToJsonText()); }
  JsonObjectText& Add(std::string_view name, const Payload& payload) { return AddText(name, payload.ToJsonText()); }
  std::string Finish() const { return '{' + members_ + '}'; }

 private:
  JsonObjectText& AddText(std::string_view name, std::string_view json);

  std::string members_;
};

}  // namespace zen
