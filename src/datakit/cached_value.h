#pragma once

#include <string>
#include <utility>

#include "datakit/precaching_server_data.h"
#include "datakit/stored_type_name.h"
#include "shell/storage/zentile_simple_storage.h"

namespace zen {

/// A value mirrored into the open game's file store, under the suffix and its type's full key name
/// ("x_chng_system_boolean"). Every set writes the file, changed or not.
template <class T>
class CachedValue {
 public:
  CachedValue(T defaultValue, std::string suffix)
      : keySuffix_(std::move(suffix)), value_(ZentileSimpleStorage::Instance().LoadLogged<T>(Key(), defaultValue)) {}

  const std::string& KeySuffixProp() const { return keySuffix_; }
  std::string Key() const { return keySuffix_ + "_" + StoredKeyName(StoredFullName<T>()); }

  const T& Value() const { return value_; }
  /// A refusal of the disk is logged; the value has changed all the same.
  void SetValue(T value) {
    value_ = std::move(value);
    SaveValue();
  }
  /// A refusal of the disk is logged, as every store of the kit is (`PrecachingServerData::Save`).
  void SaveValue() const { PrecachingServerData::Save(Key(), value_); }

 private:
  std::string keySuffix_;
  T value_;
};

}  // namespace zen
