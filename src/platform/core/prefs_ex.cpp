#include "platform/core/prefs_ex.h"

#include <algorithm>
#include <limits>

#include "engine/core/runtime.h"
#include "platform/core/logs.h"

namespace zen::PrefsEx {
namespace {

Preferences& Store() { return Slot<Preferences>(); }

void Rename(const std::string& old_key, const std::string& new_key, const std::function<void()>& copy) {
  if (Store().HasKey(old_key) && !Store().HasKey(new_key)) copy();
  Store().DeleteKey(old_key);
}

}  // namespace

void SetDateTime(const std::string& key, DateTime time) { Store().SetString(key, time.ToUtc().ToRoundTrip()); }

DateTime GetDateTime(const std::string& key, DateTime default_value) {
  const auto stored = DateTime::ParseRoundTrip(Store().GetString(key));
  return stored ? stored->ToUtc() : default_value;
}

void SetBool(const std::string& key, bool value) { Store().SetInt(key, value ? 1 : 0); }
bool GetBool(const std::string& key, bool default_value) { return Store().GetInt(key, default_value ? 1 : 0) == 1; }

int Increment(const std::string& key) {
  const int next = std::min(Slot<Preferences>().GetInt(key), std::numeric_limits<int>::max() - 1) + 1;
  Slot<Preferences>().SetInt(key, next);
  return next;
}

void SetDecimal(const std::string& key, Decimal value) { Store().SetString(key, value.ToString()); }

Decimal GetDecimal(const std::string& key, const std::string& default_value) {
  return Decimal::Parse(Store().GetString(key, default_value));
}

void detail::SetJson(const std::string& key, const Json& json) { Store().SetString(key, PrintJson(json)); }

void detail::ReadJson(const std::string& key, const std::function<void(const Json&)>& read) {
  if (!Store().HasKey(key)) return;
  try {
    if (const Json json = ParseJson(Store().GetString(key)); !json.is_null()) read(json);
  } catch (const std::exception& error) {
    Logs::Failure(error, "[VNTSDK] Failed to deserialize json from preference \"{}\"", key);
  }
}

void RenameStringKey(const std::string& old_key, const std::string& new_key) {
  Rename(old_key, new_key, [&] { Store().SetString(new_key, Store().GetString(old_key)); });
}

void RenameIntKey(const std::string& old_key, const std::string& new_key) {
  Rename(old_key, new_key, [&] { Store().SetInt(new_key, Store().GetInt(old_key)); });
}

void RenameFloatKey(const std::string& old_key, const std::string& new_key) {
  Rename(old_key, new_key, [&] { Store().SetFloat(new_key, Store().GetFloat(old_key)); });
}

}  // namespace zen::PrefsEx
