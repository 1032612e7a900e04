/*
 * Reads and writes single preference entries by type. Bool, int, string and float go to the shared
 * `Preferences` under the key as given, while date-times go through `ZentilePrefs`; every setter
 * also flushes or saves before it returns.
 */
#include "datakit/prefs_value.h"

#include "engine/core/runtime.h"
#include "engine/system/preferences.h"
#include "shell/storage/zentile_prefs.h"

namespace zen::datakit {
namespace {

Preferences& Store() { return Slot<Preferences>(); }

}  // namespace

bool HasPrefsValue(const std::string& key, bool prefixed) {
  // The flag has to match the entry's type, true for date-times alone; otherwise the lookup goes
  // to a store that the typed setter did not write to.
  return prefixed ? ZentilePrefs::HasKey(key) : Store().HasKey(key);
}

void SetPrefsValue(const std::string& key, bool value) { SetPrefsValue(key, value ? 1 : 0); }

void SetPrefsValue(const std::string& key, int value) {
  Store().SetInt(key, value);
  Store().Flush();
}

void SetPrefsValue(const std::string& key, const std::string& value) {
  Store().SetString(key, value);
  Store().Flush();
}

void SetPrefsValue(const std::string& key, float value) {
  Store().SetFloat(key, value);
  Store().Flush();
}

void SetPrefsValue(const std::string& key, DateTime value) {
  ZentilePrefs::SetDateTime(key, value);
  ZentilePrefs::Save();
}

template <>
bool GetPrefsValue<bool>(const std::string& key) {
  // A bool is stored as 1 or 0, and any other number, such as 2, reads as false.
  return Store().GetInt(key) == 1;
}

template <>
int GetPrefsValue<int>(const std::string& key) {
  return Store().GetInt(key);
}

template <>
std::string GetPrefsValue<std::string>(const std::string& key) {
  return Store().GetString(key);
}

template <>
float GetPrefsValue<float>(const std::string& key) {
  return Store().GetFloat(key);
}

template <>
DateTime GetPrefsValue<DateTime>(const std::string& key) {
  return ZentilePrefs::GetDateTime(key, DateTime::Min());
}

}  // namespace zen::datakit
