#pragma once

#include <functional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/json.h"
#include "engine/system/preferences.h"
#include "platform/core/decimal.h"

/// More kinds of value for `Slot<Preferences>()`. Nothing here flushes the store.
namespace zen::PrefsEx {

/// Stored, and read back, as UTC. A text that is not in the round-trip form gives the default.
void SetDateTime(const std::string& key, DateTime time);
DateTime GetDateTime(const std::string& key, DateTime defaultValue = DateTime::Min());

/// Only a stored 1 is true.
void SetBool(const std::string& key, bool value);
bool GetBool(const std::string& key, bool defaultValue = false);

/// Adds one to a counter and gives its new value. It stops at the largest integer.
int Increment(const std::string& key);

/// A text that is no number throws std::invalid_argument.
void SetDecimal(const std::string& key, Decimal value);
Decimal GetDecimal(const std::string& key, const std::string& defaultValue = "0.0");

namespace detail {
void SetJson(const std::string& key, const Json& json);
void ReadJson(const std::string& key, const std::function<void(const Json&)>& read);
}  // namespace detail

void SetObject(const std::string& key, const auto& object) { detail::SetJson(key, ToJson(object)); }

/// A text that cannot be read is logged, and gives the default.
template <class T>
T GetObject(const std::string& key, T value = {}) {
  detail::ReadJson(key, [&](const Json& json) { value = FromJson<T>(json); });
  return value;
}

/// The old key is always deleted; its value moves only when the new key does not exist yet.
void RenameStringKey(const std::string& oldKey, const std::string& newKey);
void RenameIntKey(const std::string& oldKey, const std::string& newKey);
void RenameFloatKey(const std::string& oldKey, const std::string& newKey);

}  // namespace zen::PrefsEx
