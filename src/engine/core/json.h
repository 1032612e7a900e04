#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/json_codec.h"
#include "engine/core/json_record.h"
#include "engine/core/json_text.h"

// Values to JSON and back. A record names its members once, in order, for both directions:
//
//     struct Move : Step {
//       void Fields(auto& field) {
//         Step::Fields(field);               // the base's members
//         field("cells", cells);             // missing: keeps its default; an empty optional is written as null
//         field.Required("id", id);          // missing or null: an error
//         field.OmitNull("note", note);      // an empty optional is left out
//         field.ByName("kind", kind);        // enumerations in it are written by name (see enum_names.h)
//         field.Computed("score", Score());  // written, never read
//         field.Rest(others);                // last: a Json object of the members that were not named
//       }
//     };
//
// A member may be a bool, number, text, enumeration, DateTime, Guid, Json or record, or an optional, smart pointer,
// array, sequence, set or map of those. For subtypes see JsonSubtype, and JsonSubtypesOf for
// a pointer to their base; for a form of your own, JsonCodec.
// Every failure is a JsonError.

namespace zen {

template <class T>
Json ToJson(const T& value, JsonEnums enums = JsonEnums::AsIntegers) {
  return JsonCodec<T>::Write(value, enums);
}

/// A null is an error unless T is an optional, a pointer or Json.
template <class T>
T FromJson(const Json& json) {
  T value{};
  JsonCodec<T>::Read(json, value);
  return value;
}

template <class T>
std::string ToJsonText(const T& value, JsonEnums enums = JsonEnums::AsIntegers) {
  return PrintJson(ToJson(value, enums));
}

template <class T>
T FromJsonText(std::string_view text) {
  return FromJson<T>(ParseJson(text));
}

}  // namespace zen
