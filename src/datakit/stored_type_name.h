#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"

namespace zen {

/// The names that a stored value's file names are made of; a generic type gives its short name too. A stored record
/// declares its full name beside its members, namespaces joined by "." and enclosing classes by "+": `static constexpr
/// std::string_view kStoredName = "Kerrowa.UserData";`. The plain kinds of value have the names that the stored files
/// have always carried.
template <class T>
struct StoredType {
  static std::string FullName() { return std::string(T::kStoredName); }
};

template <>
struct StoredType<bool> {
  static std::string FullName() { return "System.Boolean"; }
};
template <>
struct StoredType<int> {
  static std::string FullName() { return "System.Int32"; }
};
template <>
struct StoredType<std::int64_t> {
  static std::string FullName() { return "System.Int64"; }
};
template <>
struct StoredType<float> {
  static std::string FullName() { return "System.Single"; }
};
template <>
struct StoredType<double> {
  static std::string FullName() { return "System.Double"; }
};
template <>
struct StoredType<std::string> {
  static std::string FullName() { return "System.String"; }
};
template <>
struct StoredType<DateTime> {
  static std::string FullName() { return "System.DateTime"; }
};

/// With namespaces and enclosing classes: "Kerrowa.Data+UserData".
template <class T>
std::string StoredFullName() {
  return StoredType<T>::FullName();
}

/// Without them: "UserData".
template <class T>
std::string StoredShortName() {
  if constexpr (requires { StoredType<T>::ShortName(); }) {
    return StoredType<T>::ShortName();
  } else {
    const std::string full = StoredFullName<T>();
    return full.substr(full.find_last_of(".+") + 1);
  }
}

/// The full name as a part of a key: lower case, with "_" for "." and "+" ("kerrowa_data_userdata").
std::string StoredKeyName(std::string_view fullName);

}  // namespace zen
