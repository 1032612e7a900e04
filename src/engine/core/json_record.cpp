/*
 * Does the untyped half of converting records: the writer gathers members into one object, the
 * reader looks each one up by name and notes the name, and both reach the typed codec through a
 * function pointer. Errors in reading a member gain its name on their way out.
 */
#include "engine/core/json_record.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/type_name.h"

namespace zen {

JsonRecordWriter::JsonRecordWriter(JsonEnums enums) : enums_(enums), object_(Json::object()) {}
JsonRecordWriter::~JsonRecordWriter() = default;

void JsonRecordWriter::Rest(const Json& others) {
  if (others.is_null()) return;
  for (const auto& [name, value] : detail::MembersOf(others)) detail::SetMember(object_, name, value);
}

Json JsonRecordWriter::Take() { return std::move(object_); }

void JsonRecordWriter::Add(std::string_view name, const void* member, Write write, JsonEnums enums) {
  detail::SetMember(object_, name, write(member, enums));
}

JsonRecordReader::JsonRecordReader(const Json& object) : object_(object) {
  if (!object.is_object()) detail::ThrowMismatch("an object", object);
}

JsonRecordReader::~JsonRecordReader() = default;

void JsonRecordReader::Rest(Json& others) const {
  others = Json::object();
  // Only the names asked for so far are left out, computed ones included, so a call before the
  // last field would also collect members that are read later.
  for (const auto& [name, value] : detail::MembersOf(object_)) {
    if (std::ranges::find(named_, name) == named_.end()) detail::SetMember(others, name, value);
  }
}

void JsonRecordReader::Take(std::string_view name, void* member, Read read, Presence presence) {
  named_.push_back(name);
  const Json* const json = FindMember(object_, name);
  // A null reaches the codec only under Optional, where an optional resets and a number throws.
  // Otherwise it counts as missing: the member keeps its default, or Required throws.
  if (!json || (json->is_null() && presence != Presence::Optional)) {
    if (presence == Presence::Required) throw JsonError(fmt::format("\"{}\" is required", name));
    return;
  }
  try {
    read(*json, member);
  } catch (const JsonError& error) {
    // Nested records add up to a path, as in "move": "cells": expected an array, found string.
    throw JsonError(fmt::format("\"{}\": {}", name, error.what()));
  }
}

bool JsonSubtype::Matches(const Json& json) const {
  const Json* const mark = FindMember(json, member);
  // The mark may also be a number: 5 matches the value "5".
  return mark && mark->is_primitive() && detail::KeyToName(*mark) == value;
}

void detail::ThrowUnlistedSubtype(const std::type_info& type) {
  throw JsonError(fmt::format("{} is none of the subtypes that its base lists", TypeName(type)));
}

}  // namespace zen
