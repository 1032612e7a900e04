#pragma once

#include <concepts>
#include <string>
#include <utility>

#include "engine/core/date_time.h"

namespace zen {

template <class T>
concept PrefsValueType = std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, std::string> ||
                         std::same_as<T, float> || std::same_as<T, DateTime>;

namespace datakit {

bool HasPrefsValue(const std::string& key, bool prefixed);
/// Writes and flushes the store.
void SetPrefsValue(const std::string& key, bool value);
void SetPrefsValue(const std::string& key, int value);
void SetPrefsValue(const std::string& key, const std::string& value);
void SetPrefsValue(const std::string& key, float value);
void SetPrefsValue(const std::string& key, DateTime value);
template <class T>
T GetPrefsValue(const std::string& key);

}  // namespace datakit

/// One typed entry of the preferences. Its first read writes the default when the entry is missing, so the store
/// holds what the game saw. Date-times lie under the open game's prefix, the other kinds under the bare key.
template <PrefsValueType T>
class PrefsValue {
 public:
  PrefsValue(std::string key, T defaultValue) : prefsKey_(std::move(key)), defaultValue_(std::move(defaultValue)) {}

  const std::string& PrefsKey() const { return prefsKey_; }
  const T& DefaultValue() const { return defaultValue_; }

  /// Date-times come back in UTC, and one that cannot be read as the zero date-time.
  T Value() const {
    if (!datakit::HasPrefsValue(prefsKey_, std::same_as<T, DateTime>)) SetValue(defaultValue_);
    return datakit::GetPrefsValue<T>(prefsKey_);
  }
  void SetValue(const T& value) const { datakit::SetPrefsValue(prefsKey_, value); }

 protected:
  void SetPrefsKey(std::string key) { prefsKey_ = std::move(key); }

 private:
  std::string prefsKey_;
  T defaultValue_;
};

}  // namespace zen
