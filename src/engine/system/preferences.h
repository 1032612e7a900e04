#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/clock.h"
#include "engine/core/object.h"
#include "engine/system/preference_database.h"

namespace zen {

/// Integers, floats and texts by key, kept from run to run: `Slot<Preferences>()`. They are held in memory, and changes
/// are written together within a second, at a pause and at the end. Nothing here throws for a bad disk: a failed write
/// is logged and tried again, a store that another program holds is read once it is free, and a damaged store is set
/// aside.
class Preferences : public Object {
 public:
  static constexpr std::string_view kFileName = "preferences.db";

  Preferences();
  ~Preferences() override;

  /// A key that is missing, or holds another type, gives the fallback.
  int GetInt(std::string_view key, int fallback = 0) const { return Get(key, fallback); }
  float GetFloat(std::string_view key, float fallback = 0) const { return Get(key, fallback); }
  std::string GetString(std::string_view key, std::string fallback = {}) const { return Get(key, std::move(fallback)); }
  bool HasKey(std::string_view key) const { return values_.contains(key); }
  /// The value of whatever type, or null.
  const PreferenceValue* Find(std::string_view key) const;

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
  void Set(std::string_view key, PreferenceValue value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Writes the changes now. It is cheap: it does not wait for the disk.
  void Flush();

  /// A store is there but could not be read, so what this answers are the defaults and not what a first start finds.
  /// Until it is read, nothing is written to it.
  bool IsUnread() const { return unreadable_ || readRetryDue_.has_value(); }

 private:
  template <class T>
  T Get(std::string_view key, T fallback) const {
    const T* value = std::get_if<T>(Find(key));
    return value ? *value : std::move(fallback);
  }

  void Load();
  void RetryRead();
  void Adopt(PreferenceMap stored);
  void NoteChange(std::string_view key);
  void FlushWhenDue();
  void FlushAndSync();
  void WriteChanges();
  void ReplaceDamagedStore(const DamagedDatabase& damage);

  const Files& files_;
  FilePath path_;
  PreferenceMap values_;
  std::set<std::string> changed_;
  std::optional<Seconds> flushDue_;
  /// While another program holds the store.
  std::optional<Seconds> readRetryDue_;
  std::optional<PreferenceDatabase> database_;
  bool unreadable_ = false;
  bool failureLogged_ = false;
};

}  // namespace zen
