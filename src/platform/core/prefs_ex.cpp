/*
 * Maps dates, flags, decimals and JSON onto the string and integer entries of the shared
 * Preferences slot, and moves values from old keys to new ones. Most getters fall back to a
 * default when the key is missing, but they differ on malformed text: dates and JSON fall back as
 * well, while decimals throw.
 */
#include "platform/core/prefs_ex.h"

#include "engine/core/rounding.h"
#include "engine/core/runtime.h"
#include "platform/core/logs.h"

namespace zen::PrefsEx {
namespace {

Preferences& Store() { return Slot<Preferences>(); }

// The copy must run before the delete, because it reads the old key. The two keys must differ:
// with equal ones nothing is copied and the value is deleted.
void Rename(const std::string& oldKey, const std::string& newKey, const std::function<void()>& copy) {
  if (Store().HasKey(oldKey) && !Store().HasKey(newKey)) copy();
  Store().DeleteKey(oldKey);
}

}  // namespace

void SetDateTime(const std::string& key, DateTime time) { Store().SetString(key, time.ToUtc().ToRoundTrip()); }

DateTime GetDateTime(const std::string& key, DateTime defaultValue) {
  const auto stored = DateTime::ParseRoundTrip(Store().GetString(key));
  return stored ? stored->ToUtc() : defaultValue;
}

void SetBool(const std::string& key, bool value) { Store().SetInt(key, value ? 1 : 0); }
// The default goes through the same comparison as a stored value, so a stored 2 reads as false
// even when the default is true.
bool GetBool(const std::string& key, bool defaultValue) { return Store().GetInt(key, defaultValue ? 1 : 0) == 1; }

int Increment(const std::string& key) {
  const int next = AddClamped(Slot<Preferences>().GetInt(key), 1);
  Slot<Preferences>().SetInt(key, next);
  return next;
}

void SetDecimal(const std::string& key, Decimal value) { Store().SetString(key, value.ToString()); }

Decimal GetDecimal(const std::string& key, const std::string& defaultValue) {
  // The default is parsed like stored text, so a malformed default throws too once the key is
  // missing.
  return Decimal::Parse(Store().GetString(key, defaultValue));
}

void detail::SetJson(const std::string& key, const Json& json) { Store().SetString(key, PrintJson(json)); }

void detail::ReadJson(const std::string& key, const std::function<void(const Json&)>& read) {
  if (!Store().HasKey(key)) return;
  try {
    // The callback runs inside the try, so a failed conversion is caught just like a syntax error.
    // A JSON null skips it, which leaves GetObject's default in place.
    if (const Json json = ParseJson(Store().GetString(key)); !json.is_null()) read(json);
  } catch (const std::exception& error) {
    Logs::Failure(error, "[VNTSDK] Failed to deserialize json from preference \"{}\"", key);
  }
}

void RenameStringKey(const std::string& oldKey, const std::string& newKey) {
  Rename(oldKey, newKey, [&] { Store().SetString(newKey, Store().GetString(oldKey)); });
}

void RenameIntKey(const std::string& oldKey, const std::string& newKey) {
  Rename(oldKey, newKey, [&] { Store().SetInt(newKey, Store().GetInt(oldKey)); });
}

void RenameFloatKey(const std::string& oldKey, const std::string& newKey) {
  Rename(oldKey, newKey, [&] { Store().SetFloat(newKey, Store().GetFloat(oldKey)); });
}

}  // namespace zen::PrefsEx
