#pragma once

#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/json_codec.h"

namespace zen {

/// The `field` that a record's Fields function is given for writing. json.h explains the calls.
class JsonRecordWriter {
 public:
  explicit JsonRecordWriter(JsonEnums enums);
  ~JsonRecordWriter();

  template <class T>
  void operator()(std::string_view name, const T& member) {
    Add(name, &member, WriteErased<T>, enums_);
  }
  void Required(std::string_view name, const auto& member) { (*this)(name, member); }
  void Computed(std::string_view name, const auto& value) { (*this)(name, value); }
  void OmitNull(std::string_view name, const auto& member) {
    if (member) (*this)(name, member);
  }
  template <class T>
  void ByName(std::string_view name, const T& member) {
    Add(name, &member, WriteErased<T>, JsonEnums::AsNames);
  }
  void Rest(const Json& others);

  Json Take();

 private:
  // Members travel without their type, so that each costs one call here and not a copy of the logic.
  using Write = Json (*)(const void*, JsonEnums);
  template <class T>
  static Json WriteErased(const void* member, JsonEnums enums) {
    return JsonCodec<T>::Write(*static_cast<const T*>(member), enums);
  }
  void Add(std::string_view name, const void* member, Write write, JsonEnums enums);

  JsonEnums enums_;
  Json object_;
};

/// The `field` for reading. A null where a text, a collection or a record belongs counts as a missing member.
class JsonRecordReader {
 public:
  explicit JsonRecordReader(const Json& object);
  ~JsonRecordReader();

  template <class T>
  void operator()(std::string_view name, T& member) {
    constexpr bool kNullIsMissing =
        detail::JsonText<T> || detail::JsonList<T> || detail::JsonMap<T> || detail::JsonRecord<T>;
    Take(name, &member, ReadErased<T>, kNullIsMissing ? Presence::OptionalOrNull : Presence::Optional);
  }
  template <class T>
  void Required(std::string_view name, T& member) {
    Take(name, &member, ReadErased<T>, Presence::Required);
  }
  void Computed(std::string_view name, const auto&) { named_.push_back(name); }
  void OmitNull(std::string_view name, auto& member) { (*this)(name, member); }
  void ByName(std::string_view name, auto& member) { (*this)(name, member); }
  void Rest(Json& others) const;

 private:
  enum class Presence { Optional, OptionalOrNull, Required };
  using Read = void (*)(const Json&, void*);
  template <class T>
  static void ReadErased(const Json& json, void* member) {
    JsonCodec<T>::Read(json, *static_cast<T*>(member));
  }
  void Take(std::string_view name, void* member, Read read, Presence presence);

  const Json& object_;
  std::vector<std::string_view> named_;
};

template <detail::JsonRecord Record>
struct JsonCodec<Record> {
  static Json Write(const Record& record, JsonEnums enums) {
    JsonRecordWriter writer(enums);
    // Fields serves both directions, so it cannot be const; the writer changes nothing.
    const_cast<Record&>(record).Fields(writer);
    return writer.Take();
  }
  static void Read(const Json& json, Record& record) {
    JsonRecordReader reader(json);
    record.Fields(reader);
  }
};

/// Marks one of the records of a std::variant by the value of a member, which is written first and chooses the record
/// on reading: `static constexpr JsonSubtype kSubtype{"type", "coins"};`.
struct JsonSubtype {
  std::string_view member, value;

  bool Matches(const Json& json) const;
};

template <class... Records>
struct JsonCodec<std::variant<Records...>> {
  static Json Write(const std::variant<Records...>& variant, JsonEnums enums) {
    JsonRecordWriter writer(enums);
    const auto write = [&]<class Record>(const Record& record) {
      writer(Record::kSubtype.member, Record::kSubtype.value);
      writer.Rest(JsonCodec<Record>::Write(record, enums));
    };
    std::visit(write, variant);
    return writer.Take();
  }
  static void Read(const Json& json, std::variant<Records...>& variant) {
    const auto read = [&]<class Record>(std::type_identity<Record>) {
      if (!Record::kSubtype.Matches(json)) return false;
      JsonCodec<Record>::Read(json, variant.template emplace<Record>());
      return true;
    };
    if (!(read(std::type_identity<Records>{}) || ...)) detail::ThrowMismatch("a known subtype", json);
  }
};

/// The records that a pointer to a base may hold, each marked by its kSubtype: declared in the base as
/// `using JsonSubtypes = JsonSubtypesOf<Circle, Square>;`. A pointer to a record of none of them cannot be written.
template <class... Records>
struct JsonSubtypesOf {};

namespace detail {
[[noreturn]] void ThrowUnlistedSubtype(const std::type_info& type);
}  // namespace detail

template <detail::JsonPolymorphicPointer Pointer>
struct JsonCodec<Pointer> {
  using Base = std::remove_const_t<typename Pointer::element_type>;

  static Json Write(const Pointer& pointer, JsonEnums enums) {
    if (!pointer) return Json();
    return Write(*pointer, enums, typename Base::JsonSubtypes{});
  }
  static void Read(const Json& json, Pointer& pointer) {
    if (json.is_null()) return pointer.reset();
    Read(json, pointer, typename Base::JsonSubtypes{});
  }

 private:
  template <class... Records>
  static Json Write(const Base& target, JsonEnums enums, JsonSubtypesOf<Records...>) {
    Json json;
    const auto write = [&]<class Record>(std::type_identity<Record>) {
      if (typeid(target) != typeid(Record)) return false;
      JsonRecordWriter writer(enums);
      writer(Record::kSubtype.member, Record::kSubtype.value);
      writer.Rest(JsonCodec<Record>::Write(static_cast<const Record&>(target), enums));
      json = writer.Take();
      return true;
    };
    if (!(write(std::type_identity<Records>{}) || ...)) detail::ThrowUnlistedSubtype(typeid(target));
    return json;
  }
  template <class... Records>
  static void Read(const Json& json, Pointer& pointer, JsonSubtypesOf<Records...>) {
    const auto read = [&]<class Record>(std::type_identity<Record>) {
      if (!Record::kSubtype.Matches(json)) return false;
      auto target = std::make_unique<Record>();
      JsonCodec<Record>::Read(json, *target);
      pointer = std::move(target);
      return true;
    };
    if (!(read(std::type_identity<Records>{}) || ...)) detail::ThrowMismatch("a known subtype", json);
  }
};

}  // namespace zen
